#include "CanberraSound.h"

#include <canberra.h>

#include <QMetaObject>

CCanberraSound::CCanberraSound()
{
    if (ca_context_create(&m_pContext) != CA_SUCCESS) {
        m_pContext = nullptr;
        return;
    }
    ca_context_change_props(m_pContext, CA_PROP_APPLICATION_NAME, "Orvane", CA_PROP_APPLICATION_ID, "orvane",
                            CA_PROP_APPLICATION_ICON_NAME, "orvane", nullptr);
}

CCanberraSound::~CCanberraSound()
{
    if (m_pContext) {
        // Destroying the context ends every play; callbacks still queued to
        // m_receiver are dropped with it.
        ca_context_destroy(m_pContext);
        m_pContext = nullptr;
    }
}

bool CCanberraSound::Play(const std::string& strPath, bool bLoop)
{
    Stop();
    if (m_pContext == nullptr)
        return false;
    m_strPath = strPath;
    m_bLoop = bLoop;
    return Start() == CA_SUCCESS;
}

int CCanberraSound::Start()
{
    ca_proplist* pProps = nullptr;
    if (ca_proplist_create(&pProps) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca_proplist_sets(pProps, CA_PROP_MEDIA_FILENAME, m_strPath.c_str());
    ca_proplist_sets(pProps, CA_PROP_MEDIA_ROLE, "event");
    ca_proplist_sets(pProps, CA_PROP_MEDIA_NAME, "Alarm");
    // The file is the user's choice and may change between alarms: never
    // play a copy kept by the sound server.
    ca_proplist_sets(pProps, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    const std::uint32_t nId = m_nNextId++;
    if (m_nNextId == 0)
        m_nNextId = 1;
    const int nResult = ca_context_play_full(m_pContext, nId, pProps, &CCanberraSound::OnFinishedCallback, this);
    ca_proplist_destroy(pProps);
    if (nResult == CA_SUCCESS) {
        m_nPlayId = nId;
        m_bPlaying = true;
    } else {
        m_nPlayId = 0;
        m_bPlaying = false;
    }
    return nResult;
}

void CCanberraSound::Stop()
{
    if (m_pContext && m_nPlayId != 0)
        ca_context_cancel(m_pContext, m_nPlayId);
    m_nPlayId = 0;
    m_bPlaying = false;
}

void CCanberraSound::OnFinishedCallback(ca_context*, std::uint32_t nId, int nError, void* pUserData)
{
    // Runs on libcanberra's own thread.
    auto* pThis = static_cast<CCanberraSound*>(pUserData);
    QMetaObject::invokeMethod(
        &pThis->m_receiver, [pThis, nId, nError] { pThis->OnFinished(nId, nError); }, Qt::QueuedConnection);
}

void CCanberraSound::OnFinished(std::uint32_t nId, int nError)
{
    if (nId != m_nPlayId)
        return; // an earlier play, stopped or replaced since
    if (nError == CA_SUCCESS && m_bLoop) {
        Start();
        return;
    }
    m_nPlayId = 0;
    m_bPlaying = false;
}
