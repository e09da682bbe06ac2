// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alarm sound on libcanberra (through the desktop's sound server). The
// library is loaded when the first sound plays or is checked, and its
// context made when the first sound plays, so a session without one never
// maps it. A looping sound is started again from its finish callback, on
// the GUI thread, until Stop. A check opens the file with libcanberra's own
// reader, the one its players decode with, and needs no sound server.

#include "Sound.h"

#include <QObject>

#include <cstdint>
#include <string>

struct ca_context;

class CCanberraSound final : public ISound {
public:
    CCanberraSound() = default;
    // Stops the sound. The libcanberra context stays until the process ends:
    // destroying it unloads its backend, whose ALSA player thread may still
    // be running there after the sound was cancelled.
    ~CCanberraSound() override;
    CCanberraSound(const CCanberraSound&) = delete;
    CCanberraSound& operator=(const CCanberraSound&) = delete;

    bool Play(const std::string& strPath, bool bLoop) override;
    void Stop() override;
    bool CanPlay(const std::string& strPath, std::string& strWhy) override;

    // True while a sound started by Play has not ended or been stopped.
    bool IsPlaying() const { return m_bPlaying; }

private:
    // The context and what its finish callbacks reach; kept for the whole
    // process, so that a late callback finds it and sees the player gone.
    struct Link;
    static Link* s_pKeptLinks;

    static void OnFinishedCallback(ca_context* pContext, std::uint32_t nId, int nError, void* pUserData);
    void OnFinished(std::uint32_t nId, int nError);
    // Loads the library and makes the context when there is none yet; false
    // when either fails, and then no sound plays.
    bool MakeContext();
    int Start();

    Link* m_pLink = nullptr;
    ca_context* m_pContext = nullptr;
    QObject m_receiver; // lives on the GUI thread; finish callbacks are queued to it
    std::string m_strPath;
    std::uint32_t m_nPlayId = 0; // the id of the current play; 0 when none
    std::uint32_t m_nNextId = 1;
    bool m_bLoop = false;
    bool m_bPlaying = false;
};
