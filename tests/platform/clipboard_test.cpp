// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop clipboard seam: the text lands on the CLIPBOARD selection as
// it was given, line ends included.
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(QtClipboard, PlacesTheTextWithItsLineEnds)
{
    CQtClipboard clipboard;
    const std::string strText = "08:30 02/28/1999  Dentist \xc3\xa4\r\n17:00 03/01/1999  Call home\r\n";
    EXPECT_EQ(clipboard.SetText(strText), ClipboardResult::Placed);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString(), strText);
}
