// SPDX-License-Identifier: GPL-3.0-or-later
#include "CanberraSound.h"

#include "AppId.h"
#include "Translate.h"

#include <canberra.h> // for the types; the functions are looked up in the loaded library

#include <QMetaObject>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

// libcanberra's sound file reader, exported by the library though not in
// its header: what its players open a file with before they play it.
struct ca_sound_file;
using SoundFileOpen = int (*)(ca_sound_file** ppFile, const char* pszPath);
using SoundFileClose = void (*)(ca_sound_file* pFile);

struct CCanberraSound::Link {
    ca_context* pContext = nullptr;
    std::mutex mutex;
    CCanberraSound* pOwner = nullptr; // nullptr once the player is gone
    Link* pNextKept = nullptr;
};

// Every link made, reachable until the process ends (a plain pointer, so
// that no destructor at exit lets them go).
CCanberraSound::Link* CCanberraSound::s_pKeptLinks = nullptr;

namespace {
std::mutex g_keptMutex;

// The libcanberra functions this player calls.
struct Canberra {
    decltype(&ca_context_create) context_create = nullptr;
    decltype(&ca_context_change_props) context_change_props = nullptr;
    decltype(&ca_context_play_full) context_play_full = nullptr;
    decltype(&ca_context_cancel) context_cancel = nullptr;
    decltype(&ca_proplist_create) proplist_create = nullptr;
    decltype(&ca_proplist_sets) proplist_sets = nullptr;
    decltype(&ca_proplist_destroy) proplist_destroy = nullptr;
    decltype(&ca_strerror) strerror = nullptr;
    // Null when the library lacks them: a file is then not checked.
    SoundFileOpen sound_file_open = nullptr;
    SoundFileClose sound_file_close = nullptr;
};

template <class Function> bool Resolve(void* pLibrary, const char* pszName, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(pLibrary, pszName));
    return function != nullptr;
}

// libcanberra, loaded on the first call and never unloaded (see the
// destructor); nullptr when it is not installed or lacks a function.
const Canberra* LoadCanberra()
{
    static const Canberra* const pLoaded = []() -> const Canberra* {
        void* pLibrary = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (pLibrary == nullptr)
            return nullptr;
        static Canberra calls;
        if (Resolve(pLibrary, "ca_context_create", calls.context_create) &&
            Resolve(pLibrary, "ca_context_change_props", calls.context_change_props) &&
            Resolve(pLibrary, "ca_context_play_full", calls.context_play_full) &&
            Resolve(pLibrary, "ca_context_cancel", calls.context_cancel) &&
            Resolve(pLibrary, "ca_proplist_create", calls.proplist_create) &&
            Resolve(pLibrary, "ca_proplist_sets", calls.proplist_sets) &&
            Resolve(pLibrary, "ca_proplist_destroy", calls.proplist_destroy) &&
            Resolve(pLibrary, "ca_strerror", calls.strerror)) {
            if (!Resolve(pLibrary, "ca_sound_file_open", calls.sound_file_open) ||
                !Resolve(pLibrary, "ca_sound_file_close", calls.sound_file_close))
                calls.sound_file_open = nullptr;
            return &calls;
        }
        ::dlclose(pLibrary);
        return nullptr;
    }();
    return pLoaded;
}

// Only called once a context was made, so the library is loaded.
const Canberra& Loaded() { return *LoadCanberra(); }

//: Why a sound file cannot be played; it follows "cannot be played: ".
std::string NoSuchFile() { return TrText("CCanberraSound", "there is no such file"); }

// A system or library error text as words inside a sentence.
std::string Lowered(std::string str)
{
    if (!str.empty())
        str.front() = char(std::tolower(static_cast<unsigned char>(str.front())));
    return str;
}

// The descriptors of this process open on the file st describes.
std::set<int> DescriptorsOn(const struct stat& st)
{
    std::set<int> fds;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        const int fd = std::atoi(it->path().filename().c_str());
        struct stat stOpen {};
        if (::fstat(fd, &stOpen) == 0 && stOpen.st_dev == st.st_dev && stOpen.st_ino == st.st_ino)
            fds.insert(fd);
    }
    return fds;
}

// libcanberra's reader's answer for a plain file, as CA_SUCCESS or its
// error. When it refuses a file, libcanberra 0.30 loses the stream it
// opened without closing it; that descriptor is closed here, so that
// checks never use up the process's descriptors.
int OpenWithCanberra(const Canberra& ca, const std::string& strPath, const struct stat& st)
{
    const std::set<int> before = DescriptorsOn(st);
    ca_sound_file* pFile = nullptr;
    const int nResult = ca.sound_file_open(&pFile, strPath.c_str());
    if (nResult == CA_SUCCESS) {
        ca.sound_file_close(pFile);
        return nResult;
    }
    for (const int fd : DescriptorsOn(st)) {
        if (before.count(fd) == 0)
            ::close(fd);
    }
    return nResult;
}
} // namespace

bool CCanberraSound::CanPlay(const std::string& strPath, std::string& strWhy)
{
    // Opened without waiting, so that a pipe's writer is not waited for.
    struct stat st {};
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        strWhy = errno == ENOENT ? NoSuchFile() : Lowered(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    if (!S_ISREG(st.st_mode)) {
        //: Why a sound file cannot be played; it follows "cannot be played: ".
        strWhy = TrText("CCanberraSound", "it is not a plain file");
        return false;
    }
    const Canberra* pCanberra = LoadCanberra();
    if (pCanberra == nullptr) {
        //: Why a sound file cannot be played; it follows "cannot be played: ".
        strWhy = TrText("CCanberraSound", "libcanberra, which plays the sounds, is not installed");
        return false;
    }
    if (pCanberra->sound_file_open == nullptr)
        return true; // nothing to ask: the play will tell
    switch (const int nResult = OpenWithCanberra(*pCanberra, strPath, st)) {
    case CA_SUCCESS: return true;
    //: Why a sound file cannot be played; it follows "cannot be played: ".
    case CA_ERROR_NOTSUPPORTED: strWhy = TrText("CCanberraSound", "its sample format is not supported"); break;
    case CA_ERROR_CORRUPT:
        //: Why a sound file cannot be played; it follows "cannot be played: ".
        strWhy = TrText("CCanberraSound", "it is not a WAV or Ogg Vorbis sound, or it is damaged");
        break;
    //: Why a sound file cannot be played; it follows "cannot be played: ".
    case CA_ERROR_TOOBIG: strWhy = TrText("CCanberraSound", "it holds no sound, or more than can be played"); break;
    case CA_ERROR_NOTFOUND: strWhy = NoSuchFile(); break;
    default: strWhy = Lowered(pCanberra->strerror(nResult)); break;
    }
    return false;
}

bool CCanberraSound::MakeContext()
{
    if (m_pContext != nullptr)
        return true;
    const Canberra* pCanberra = LoadCanberra();
    if (pCanberra == nullptr || pCanberra->context_create(&m_pContext) != CA_SUCCESS) {
        m_pContext = nullptr;
        return false;
    }
    pCanberra->context_change_props(m_pContext, CA_PROP_APPLICATION_NAME, "Orvane", CA_PROP_APPLICATION_ID,
                                    kAppId, CA_PROP_APPLICATION_ICON_NAME, kAppId, nullptr);
    m_pLink = new Link;
    m_pLink->pContext = m_pContext;
    m_pLink->pOwner = this;
    const std::lock_guard lock(g_keptMutex);
    m_pLink->pNextKept = s_pKeptLinks;
    s_pKeptLinks = m_pLink;
    return true;
}

CCanberraSound::~CCanberraSound()
{
    if (m_pLink == nullptr)
        return;
    Stop();
    // Callbacks still queued to m_receiver are dropped with it.
    const std::lock_guard lock(m_pLink->mutex);
    m_pLink->pOwner = nullptr;
}

bool CCanberraSound::Play(const std::string& strPath, bool bLoop)
{
    Stop();
    // libcanberra opens the file on this thread: a pipe would wait for a
    // writer, a device might never end. Only plain files are played.
    struct stat st {};
    if (::stat(strPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    if (!MakeContext())
        return false;
    m_strPath = strPath;
    m_bLoop = bLoop;
    return Start() == CA_SUCCESS;
}

int CCanberraSound::Start()
{
    const Canberra& ca = Loaded();
    ca_proplist* pProps = nullptr;
    if (ca.proplist_create(&pProps) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca.proplist_sets(pProps, CA_PROP_MEDIA_FILENAME, m_strPath.c_str());
    ca.proplist_sets(pProps, CA_PROP_MEDIA_ROLE, "event");
    ca.proplist_sets(pProps, CA_PROP_MEDIA_NAME, "Alarm");
    // The file is the user's choice and may change between alarms: never
    // play a copy kept by the sound server.
    ca.proplist_sets(pProps, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    const std::uint32_t nId = m_nNextId++;
    if (m_nNextId == 0)
        m_nNextId = 1;
    const int nResult = ca.context_play_full(m_pContext, nId, pProps, &CCanberraSound::OnFinishedCallback, m_pLink);
    ca.proplist_destroy(pProps);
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
        Loaded().context_cancel(m_pContext, m_nPlayId);
    m_nPlayId = 0;
    m_bPlaying = false;
}

void CCanberraSound::OnFinishedCallback(ca_context*, std::uint32_t nId, int nError, void* pUserData)
{
    // Runs on libcanberra's own thread, or inside ca_context_cancel.
    auto* pLink = static_cast<Link*>(pUserData);
    const std::lock_guard lock(pLink->mutex);
    CCanberraSound* pThis = pLink->pOwner;
    if (pThis == nullptr)
        return;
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
