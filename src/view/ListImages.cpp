// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListImages.h"

#include "controls/SvgIcon.h"
#include <iterator>

namespace {
// Icon resource numbers by image index: 162 bell alarm clock, 140 hourglass,
// 139 stopwatch, 146 alarm clock with a patterned face (recurring alarms and
// their reminders); 141, 163 and 154 the same with a red check mark.
constexpr int kImageResources[10] = {162, 140, 139, 146, 146, 141, 163, 154, 141, 141};
} // namespace

// Resources of a static library are registered by hand.
static void InitViewResources()
{
    Q_INIT_RESOURCE(view);
}

QString ListImagePath(int nImage)
{
    if (nImage < 0 || nImage >= int(std::size(kImageResources)))
        return {};
    return QStringLiteral(":/icons/list/icon%1.svg").arg(kImageResources[nImage]);
}

QList<QIcon> LoadListImages()
{
    static const bool bRegistered = (InitViewResources(), true);
    Q_UNUSED(bRegistered);
    QList<QIcon> images;
    for (int i = 0; i < int(std::size(kImageResources)); ++i)
        images << LoadSvgIcon(ListImagePath(i));
    return images;
}
