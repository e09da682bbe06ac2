// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLayout.h"

#include "TextFit.h"

#include <QGroupBox>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {
enum class Axis { Horizontal, Vertical };

int Start(const QRect& r, Axis axis) { return axis == Axis::Horizontal ? r.x() : r.y(); }
int End(const QRect& r, Axis axis) { return axis == Axis::Horizontal ? r.x() + r.width() : r.y() + r.height(); }

// Side by side along the axis: the two share part of a row (of a column).
bool Abreast(const QRect& a, const QRect& b, Axis axis)
{
    return axis == Axis::Horizontal ? a.y() < b.y() + b.height() && b.y() < a.y() + a.height()
                                    : a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
}

class CDialogLayout : public QObject {
public:
    CDialogLayout(QWidget* pDialog, const std::vector<QWidget*>& controls);

    static CDialogLayout* Of(const QWidget* pDialog);
    void FitAll();
    void Fit(const QWidget* pControl);
    void Replace(const QWidget* pOld, QWidget* pNew);

private:
    static constexpr std::size_t kNone = SIZE_MAX;

    struct Node {
        QPointer<QWidget> pWidget;
        QRect built; // as the template placed it
        std::size_t nHolder = kNone;
        std::vector<std::size_t> held;
        // Between its right (bottom) edge and its holder's, as built.
        int gap[2] = {0, 0};
        // As a holder: how near its right (bottom) edge what it holds may
        // grow (moved only, a control keeps its gap).
        int inset[2] = {0, 0};
        bool grown[2] = {false, false};
    };

    std::size_t Root() const { return m_nodes.size() - 1; }
    // Two controls the template lays over one another (the panels of one
    // group box, shown one at a time) do not push each other.
    bool LaidOver(std::size_t a, std::size_t b) const { return m_nodes[a].built.intersects(m_nodes[b].built); }
    QRect Rect(std::size_t n) const;
    std::vector<std::size_t> FollowersOf(std::size_t n, Axis axis, int& nGap) const;
    void Fit(std::size_t n, Axis axis);
    void Grow(std::size_t n, Axis axis, int nDelta);
    void Move(std::size_t n, Axis axis, int nDelta);
    void MakeRoom(std::size_t nHolder, Axis axis);

    std::vector<Node> m_nodes; // the controls in tab order, then the dialog
    QSize m_dialogSize;        // as laid out; the dialog may show less of it (the alarm editor collapsed)
};

CDialogLayout::CDialogLayout(QWidget* pDialog, const std::vector<QWidget*>& controls)
    : QObject(pDialog), m_nodes(controls.size() + 1), m_dialogSize(pDialog->size())
{
    for (std::size_t n = 0; n < controls.size(); ++n) {
        m_nodes[n].pWidget = controls[n];
        m_nodes[n].built = controls[n]->geometry();
    }
    m_nodes[Root()].pWidget = pDialog;
    // Each control is held by the smallest one whose rectangle holds its own.
    for (std::size_t n = 0; n < controls.size(); ++n) {
        const QRect rect = Rect(n);
        std::size_t nHolder = Root();
        auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
        for (std::size_t m = 0; m < controls.size(); ++m) {
            const QRect outer = Rect(m);
            if (m != n && outer != rect && outer.contains(rect) && (nHolder == Root() || area(outer) < area(Rect(nHolder))))
                nHolder = m;
        }
        m_nodes[n].nHolder = nHolder;
        m_nodes[nHolder].held.push_back(n);
    }
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const int a = int(axis);
        Node& root = m_nodes[Root()];
        root.inset[a] = INT_MAX;
        for (std::size_t n = 0; n < Root(); ++n) {
            Node& node = m_nodes[n];
            node.gap[a] = std::max(0, End(Rect(node.nHolder), axis) - End(Rect(n), axis));
            // What a group box holds may grow up to the inside of its frame;
            // what another control holds (an up-down) keeps its place in it.
            node.inset[a] = INT_MAX;
            if (const auto* pGroup = qobject_cast<const QGroupBox*>(node.pWidget))
                node.inset[a] = a == 0 ? pGroup->contentsMargins().right() : pGroup->contentsMargins().bottom();
            // What the dialog holds, up to the narrowest margin of its template.
            if (node.nHolder == Root())
                root.inset[a] = std::min(root.inset[a], node.gap[a]);
        }
    }
}

CDialogLayout* CDialogLayout::Of(const QWidget* pDialog)
{
    if (pDialog == nullptr)
        return nullptr;
    for (QObject* pChild : pDialog->children())
        if (auto* pLayout = dynamic_cast<CDialogLayout*>(pChild))
            return pLayout;
    return nullptr;
}

QRect CDialogLayout::Rect(std::size_t n) const
{
    if (n == Root())
        return QRect(QPoint(0, 0), m_dialogSize);
    return m_nodes[n].pWidget ? m_nodes[n].pWidget->geometry() : QRect();
}

void CDialogLayout::FitAll()
{
    // Widths first: a label of several lines wraps in the width it ends with.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical})
        for (std::size_t n = 0; n < Root(); ++n)
            Fit(n, axis);
}

void CDialogLayout::Fit(const QWidget* pControl)
{
    for (std::size_t n = 0; n < Root(); ++n) {
        if (m_nodes[n].pWidget == pControl) {
            Fit(n, Axis::Horizontal);
            Fit(n, Axis::Vertical);
        }
    }
}

void CDialogLayout::Replace(const QWidget* pOld, QWidget* pNew)
{
    for (Node& node : m_nodes)
        if (node.pWidget == pOld)
            node.pWidget = pNew;
}

void CDialogLayout::Fit(std::size_t n, Axis axis)
{
    if (!m_nodes[n].pWidget)
        return;
    const TextShortfall shortfall = TextShortfallOf(m_nodes[n].pWidget);
    const int nDelta = axis == Axis::Horizontal ? shortfall.cx : shortfall.cy;
    if (nDelta > 0)
        Grow(n, axis, nDelta);
}

// What moves when control n grows along the axis: those of its holder past
// its far edge that its row reaches, directly or through one another, or
// that are lined up with one of them; never through a control laid over
// them. nGap: the free space before the nearest of its own row.
std::vector<std::size_t> CDialogLayout::FollowersOf(std::size_t n, Axis axis, int& nGap) const
{
    const QRect rect = Rect(n);
    const int nCut = End(rect, axis);
    const std::vector<std::size_t>& siblings = m_nodes[m_nodes[n].nHolder].held;
    std::vector<std::size_t> followers;
    auto isCandidate = [&](std::size_t m) {
        return m != n && m_nodes[m].pWidget && Start(Rect(m), axis) >= nCut &&
               std::find(followers.begin(), followers.end(), m) == followers.end();
    };
    nGap = INT_MAX;
    for (std::size_t m : siblings) {
        if (isCandidate(m) && !LaidOver(m, n) && Abreast(Rect(m), rect, axis)) {
            followers.push_back(m);
            nGap = std::min(nGap, Start(Rect(m), axis) - nCut);
        }
    }
    for (std::size_t k = 0; k < followers.size(); ++k) {
        const std::size_t nReached = followers[k];
        const QRect reached = Rect(nReached);
        for (std::size_t m : siblings) {
            if (isCandidate(m) && !LaidOver(m, nReached) &&
                (Abreast(Rect(m), reached, axis) || Start(Rect(m), axis) == Start(reached, axis)))
                followers.push_back(m);
        }
    }
    return followers;
}

void CDialogLayout::Grow(std::size_t n, Axis axis, int nDelta)
{
    int nGap = 0;
    const std::vector<std::size_t> followers = FollowersOf(n, axis, nGap);
    const bool bKeepsGap = qobject_cast<const QGroupBox*>(m_nodes[n].pWidget) != nullptr;
    if (!followers.empty() && (bKeepsGap || nDelta > nGap)) {
        for (std::size_t m : followers)
            Move(m, axis, nDelta);
    }
    QWidget* pWidget = m_nodes[n].pWidget;
    m_nodes[n].grown[int(axis)] = true;
    if (axis == Axis::Horizontal)
        pWidget->resize(pWidget->width() + nDelta, pWidget->height());
    else
        pWidget->resize(pWidget->width(), pWidget->height() + nDelta);
    MakeRoom(m_nodes[n].nHolder, axis);
}

void CDialogLayout::Move(std::size_t n, Axis axis, int nDelta)
{
    if (QWidget* pWidget = m_nodes[n].pWidget)
        pWidget->move(pWidget->pos() + (axis == Axis::Horizontal ? QPoint(nDelta, 0) : QPoint(0, nDelta)));
    for (std::size_t nHeld : m_nodes[n].held)
        Move(nHeld, axis, nDelta);
}

// The holder grows until what it holds keeps its gap to the holder's edge:
// the template's, or for a control that has grown, as little as the holder's
// inset.
void CDialogLayout::MakeRoom(std::size_t nHolder, Axis axis)
{
    const int a = int(axis);
    int nEnd = INT_MIN;
    for (std::size_t nHeld : m_nodes[nHolder].held) {
        const Node& held = m_nodes[nHeld];
        if (held.pWidget)
            nEnd = std::max(nEnd, End(Rect(nHeld), axis) +
                                      (held.grown[a] ? std::min(held.gap[a], m_nodes[nHolder].inset[a]) : held.gap[a]));
    }
    if (nEnd == INT_MIN)
        return;
    const int nShort = nEnd - End(Rect(nHolder), axis);
    if (nShort <= 0)
        return;
    if (nHolder != Root()) {
        Grow(nHolder, axis, nShort);
        return;
    }
    QWidget* pDialog = m_nodes[nHolder].pWidget;
    if (axis == Axis::Horizontal) {
        m_dialogSize.rwidth() += nShort;
        pDialog->setFixedWidth(m_dialogSize.width());
    } else {
        m_dialogSize.rheight() += nShort;
        pDialog->setFixedHeight(m_dialogSize.height());
    }
}
} // namespace

void LayOutDialogControls(QWidget* pDialog, const std::vector<QWidget*>& controls)
{
    delete CDialogLayout::Of(pDialog);
    (new CDialogLayout(pDialog, controls))->FitAll();
}

void FitControlToText(QWidget* pControl)
{
    if (CDialogLayout* pLayout = CDialogLayout::Of(pControl->parentWidget()))
        pLayout->Fit(pControl);
}

void ReplaceLaidOutControl(QWidget* pOld, QWidget* pNew)
{
    if (CDialogLayout* pLayout = CDialogLayout::Of(pOld->parentWidget()))
        pLayout->Replace(pOld, pNew);
}
