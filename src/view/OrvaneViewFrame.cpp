// Kept apart from OrvaneView.cpp so that the list can be used without the frame.
#include "view/OrvaneView.h"

#include "frame/MainFrame.h"

void COrvaneView::AttachToFrame(CMainFrame* pFrame)
{
    AttachCommands([pFrame](int nId) { return pFrame->CommandAction(nId); });
}
