// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text seam: the program's texts in the user's language. The layers without
// Qt ask for their texts here; the program hands it Qt's translations
// (QtTranslate.h); without them every text stays English, the source
// language. Qt Linguist's lupdate reads TrText as it reads
// QCoreApplication::translate: TrText("Context", "text") in the source is a
// text to translate.

#include <initializer_list>
#include <string>
#include <string_view>

// What looks a text up: context, source text, disambiguation (or nullptr)
// and the count of a plural form (-1 for none), as QCoreApplication::translate.
using TranslateFunction = std::string (*)(const char* pszContext, const char* pszText, const char* pszDisambiguation,
                                          int n);
// Marks a text kept in a constant as one to translate, for lupdate (as
// QT_TRANSLATE_NOOP); where it is shown, TrText(context, constant) looks it
// up under the same context.
#define ORVANE_TR_NOOP(context, text) text

// nullptr puts the English texts back.
void SetTranslateFunction(TranslateFunction pTranslate);

// The text in the user's language; "%n" in it becomes n.
std::string TrText(const char* pszContext, const char* pszText, const char* pszDisambiguation = nullptr, int n = -1);

// The pattern with %1 .. %9 replaced by the arguments, as QString::arg
// does: a translation may put them in another order.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);
