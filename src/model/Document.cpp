// SPDX-License-Identifier: GPL-3.0-or-later
#include "Document.h"

#include "Archive.h"
#include "ReplaceFile.h"
#include "FileError.h"
#include "platform/DocumentHost.h"
#include "platform/MessageBox.h"
#include "platform/Translate.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
struct FileFailure {
    FileCause cause;
};

[[noreturn]] void ThrowErrno() { throw FileFailure{FileCauseFromErrno(errno)}; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now, so that a failing close is seen.
    void Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            ThrowErrno();
    }

private:
    int m_fd;
};

// The size of an open plain file. Only plain files hold documents: a folder
// is refused as the desktop refuses it, and a device or pipe (endless, or
// blocking) is not read.
std::size_t PlainFileSize(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        ThrowErrno();
    if (S_ISDIR(st.st_mode))
        throw FileFailure{FileCause::accessDenied};
    if (!S_ISREG(st.st_mode))
        throw FileFailure{FileCause::generic};
    return std::size_t(st.st_size);
}

// The message for the exception a read of strPath is failing with (called
// in its catch block).
std::string ReadFailureText(const std::string& strPath)
{
    try {
        throw;
    } catch (const CArchiveException&) {
        return TrText("FileError", kUnexpectedFileFormat);
    } catch (const FileFailure& failure) {
        return FileErrorText(failure.cause, strPath);
    } catch (...) {
        return TrText("FileError", kFailedToOpenDocument);
    }
}

// An open file read as the archive asks for it.
class FileSource : public IArchiveSource {
public:
    explicit FileSource(int fd) : m_fd(fd) {}
    std::size_t Read(std::uint8_t* p, std::size_t nMax) override
    {
        for (;;) {
            const ssize_t n = ::read(m_fd, p, nMax);
            if (n >= 0)
                return std::size_t(n);
            if (errno != EINTR)
                ThrowErrno();
        }
    }

private:
    int m_fd;
};

void WriteAll(int fd, const std::uint8_t* p, std::size_t nSize)
{
    std::size_t nDone = 0;
    while (nDone < nSize) {
        const ssize_t n = ::write(fd, p + nDone, nSize - nDone);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno();
        }
        nDone += std::size_t(n);
    }
}

// An open file written as the archive passes its bytes on.
class FileSink : public IArchiveSink {
public:
    explicit FileSink(int fd) : m_fd(fd) {}
    void Write(const std::uint8_t* p, std::size_t nSize) override { WriteAll(m_fd, p, nSize); }

private:
    int m_fd;
};

// The temporary that a save of the file named strFileName writes beside it:
// ".<name>.<process id>.<try>.tmp".
std::string TemporaryName(const std::string& strFileName, long nPid, unsigned nTry)
{
    return "." + strFileName + "." + std::to_string(nPid) + "." + std::to_string(nTry) + ".tmp";
}

// The process id in strName when it names such a temporary of strFileName; 0 otherwise.
long TemporaryOwner(const std::string& strName, const std::string& strFileName)
{
    const std::string strPrefix = "." + strFileName + ".";
    const std::string strSuffix = ".tmp";
    if (strName.size() <= strPrefix.size() + strSuffix.size() || strName.compare(0, strPrefix.size(), strPrefix) != 0 ||
        strName.compare(strName.size() - strSuffix.size(), strSuffix.size(), strSuffix) != 0)
        return 0;
    const char* p = strName.data() + strPrefix.size();
    const char* const pEnd = strName.data() + strName.size() - strSuffix.size();
    long nPid = 0;
    auto res = std::from_chars(p, pEnd, nPid);
    if (res.ec != std::errc() || nPid <= 0 || res.ptr == pEnd || *res.ptr != '.')
        return 0;
    unsigned nTry = 0;
    res = std::from_chars(res.ptr + 1, pEnd, nTry);
    return res.ec == std::errc() && res.ptr == pEnd ? nPid : 0;
}

bool ProcessRuns(long nPid) { return ::kill(pid_t(nPid), 0) == 0 || errno == EPERM; }

// Removes the temporaries of strPath that saves cut short (the program was
// killed while saving) left behind; those of a process that still runs are
// kept, as it may be saving right now.
void RemoveLeftoverTemporaries(const std::string& strPath)
{
    const fs::path path(strPath);
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string strFileName = path.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const long nPid = TemporaryOwner(it->path().filename().string(), strFileName);
        if (nPid == 0 || ProcessRuns(nPid))
            continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(it->path().c_str());
    }
}

fs::path FolderOf(const std::string& strPath)
{
    const fs::path path(strPath);
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Makes the folder of strPath when it is not there.
void MakeFolderOf(const std::string& strPath)
{
    const fs::path dir = FolderOf(strPath);
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec)
            throw FileFailure{FileCauseFromErrno(ec.value())};
    }
}

// Has write fill a new file beside strPath, flushes it and renames it over
// strPath; on any failure the temporary is removed and strPath is untouched.
// Returns the identity of the file written, as it is once in place.
FileIdentity ReplaceFile(const std::string& strPath, const std::function<void(int fd)>& write)
{
    const fs::path path(strPath);
    const fs::path dir = FolderOf(strPath);
    MakeFolderOf(strPath);
    struct stat stOld {};
    const bool bHadOld = ::stat(strPath.c_str(), &stOld) == 0;

    std::string strTemp;
    int fd = -1;
    for (unsigned nTry = 0; fd < 0; ++nTry) {
        strTemp = (dir / TemporaryName(path.filename().string(), ::getpid(), nTry)).string();
        fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || nTry > 100))
            ThrowErrno();
    }
    FileDescriptor file(fd);
    // Kept open past the move: the file's identity is taken once it is in
    // place (the move changes its change time), from the file itself, never
    // from whatever the name may point to by then.
    FileDescriptor written(::dup(fd));
    FileIdentity identity;
    try {
        if (written.Get() < 0)
            ThrowErrno();
        // A file nobody may read would shut this program out as well.
        if (bHadOld)
            ::fchmod(fd, (stOld.st_mode & 07777) | S_IRUSR | S_IWUSR);
        write(fd);
        if (::fsync(fd) != 0)
            ThrowErrno();
        file.Close();
        if (::rename(strTemp.c_str(), strPath.c_str()) != 0)
            ThrowErrno();
        identity = IdentityOf(written.Get());
    } catch (...) {
        ::unlink(strTemp.c_str());
        throw;
    }
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return identity;
}
} // namespace

bool ReplaceFileWith(const std::string& strPath, const std::string& strBytes)
{
    try {
        ReplaceFile(strPath, [&](int fd) {
            WriteAll(fd, reinterpret_cast<const std::uint8_t*>(strBytes.data()), strBytes.size());
        });
        return true;
    } catch (const FileFailure&) {
        return false;
    }
}

void CDocument::ReportError(const std::string& strText)
{
    AfxMessageBox(strText, MbButtons::Ok, MbIcon::Exclamation);
}

void CDocument::SetPathName(const std::string& strPath, bool bAddToMRU)
{
    m_strPathName = FullPath(strPath);
    m_strTitle = fs::path(m_strPathName).filename().string();
    if (bAddToMRU)
        GetDocumentHost().AddToRecentFileList(m_strPathName);
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    m_lock.Release();
    m_diskIdentity = {};
    m_strIdentityPath.clear();
    m_bModified = false;
    return true;
}

bool CDocument::LoadFromBytes(const std::uint8_t* pData, std::size_t nSize)
{
    CArchive ar(pData, nSize);
    return LoadFromArchive(ar, std::string());
}

bool CDocument::LoadFromArchive(CArchive& ar, const std::string& strPath)
{
    try {
        if (ar.BytesLeft() > 0) // a file of no bytes is an empty document
            Serialize(ar);
        return true;
    } catch (...) {
        DeleteContents();
        ReportError(ReadFailureText(strPath));
    }
    return false;
}

std::string CDocument::SaveToBytes()
{
    std::string data;
    CArchive ar(data);
    Serialize(ar);
    return data;
}

CDocument::ReadResult CDocument::ReadFileThrough(const std::string& strPath,
                                                 const std::function<void(CArchive&)>& read, FileIdentity& identity,
                                                 std::string& strError)
{
    bool bOpened = false;
    try {
        // Non-blocking, so that opening a named pipe does not wait for a writer.
        FileDescriptor file(::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.Get() < 0)
            ThrowErrno();
        const std::size_t nSize = PlainFileSize(file.Get());
        identity = IdentityOf(file.Get());
        RemoveLeftoverTemporaries(strPath);
        bOpened = true;
        // The read buffer is on the stack: taking it from the heap would first
        // make the allocator merge every block that the old contents freed.
        std::uint8_t buffer[64 * 1024];
        FileSource source(file.Get());
        CArchive ar(source, nSize, buffer, sizeof buffer);
        read(ar);
        return ReadResult::read;
    } catch (...) {
        strError = ReadFailureText(strPath);
    }
    return bOpened ? ReadResult::failedReading : ReadResult::notOpened;
}

bool CDocument::TakeLock(const std::string& strPath, CDataFileLock& lock)
{
    if (!m_bKeepsLock)
        return true;
    if (m_lock.IsHeld() && m_lock.LockedPath() == FullPath(strPath))
        return true; // held already: it stays where it is
    if (lock.Take(FullPath(strPath)) != CDataFileLock::Result::inUse)
        return true;
    ReportError(FileInUseText(strPath));
    return false;
}

CDataFileLock::Result CDocument::LockPathName()
{
    if (!m_bKeepsLock || m_strPathName.empty())
        return CDataFileLock::Result::taken;
    // The folder the first save would make is made now, so that a second
    // copy finds the lock before either has saved.
    std::error_code ec;
    fs::create_directories(FolderOf(m_strPathName), ec);
    const CDataFileLock::Result result = m_lock.Take(m_strPathName);
    if (result == CDataFileLock::Result::inUse)
        ReportError(FileInUseText(m_strPathName));
    return result;
}

bool CDocument::OnOpenDocument(const std::string& strPath)
{
    m_bLastOpenInUse = false;
    CDataFileLock lock;
    if (!TakeLock(strPath, lock)) {
        m_bLastOpenInUse = true;
        return false;
    }
    FileIdentity identity;
    std::string strError;
    bool bEmptied = false;
    const ReadResult result = ReadFileThrough(
        strPath,
        [this, &bEmptied](CArchive& ar) {
            DeleteContents();
            bEmptied = true;
            SetModifiedFlag(true);
            if (ar.BytesLeft() > 0) // a file of no bytes is an empty document
                Serialize(ar);
        },
        identity, strError);
    if (result != ReadResult::read) {
        if (bEmptied)
            DeleteContents(); // nothing half read stays
        ReportError(strError);
        return false;
    }
    if (lock.IsHeld())
        m_lock = std::move(lock);
    m_diskIdentity = identity;
    m_strIdentityPath = FullPath(strPath);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& strPath)
{
    try {
        MakeFolderOf(strPath);
        CDataFileLock lock;
        if (!TakeLock(strPath, lock))
            return false;
        m_diskIdentity = ReplaceFile(strPath, [this](int fd) {
            FileSink sink(fd);
            std::string buffer;
            CArchive ar(sink, buffer);
            Serialize(ar);
            ar.Flush();
        });
        m_strIdentityPath = FullPath(strPath);
        if (lock.IsHeld())
            m_lock = std::move(lock);
    } catch (const FileFailure& failure) {
        ReportError(FileErrorText(failure.cause, strPath));
        return false;
    } catch (...) {
        ReportError(TrText("FileError", kFailedToSaveDocument));
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::DoSave(const std::string& strPath)
{
    std::string strName = strPath;
    if (strName.empty() && !GetDocumentHost().PromptSaveAs(ProposedFileName(m_strTitle), strName))
        return false;
    if (!OnSaveDocument(strName))
        return false;
    SetPathName(strName);
    return true;
}

CDocument::OpenResult CDocument::OpenDocumentFile(const std::string& strPath)
{
    if (!m_strPathName.empty() && FullPath(strPath) == m_strPathName)
        return OpenResult::alreadyOpen;
    const bool bWasModified = IsModified();
    SetModifiedFlag(false);
    m_bLastOpenInUse = false;
    if (!OnOpenDocument(strPath)) {
        if (IsModified()) {
            // The contents were discarded while reading: start over empty.
            m_strTitle = UntitledTitle();
            OnNewDocument();
        } else {
            SetModifiedFlag(bWasModified);
        }
        return m_bLastOpenInUse ? OpenResult::inUse : OpenResult::failed;
    }
    SetPathName(strPath);
    return OpenResult::opened;
}

std::string UntitledTitle() { return TrText("CDocument", "Untitled"); }

std::string FileInUseText(const std::string& strPath)
{
    //: %1 is the data file's path.
    return FormatText(TrText("CDocument", "The data file %1 is in use by a running Orvane."), {strPath});
}

std::string ProposedFileName(const std::string& strTitle)
{
    const auto nEnd = strTitle.find_first_of(" #%;/\\");
    return strTitle.substr(0, nEnd) + ".ovd";
}

std::string FullPath(const std::string& strPath)
{
    std::error_code ec;
    fs::path path = fs::absolute(fs::path(strPath), ec);
    if (ec)
        path = strPath;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return (ec ? path.lexically_normal() : canonical).string();
}
