// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document framework: path name, title, modified flag, opening and
// saving of a file through an archive, and the reports of their failures.

#include "DataFileLock.h"
#include "FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class CArchive;

// The title of a document that has no file yet ("Untitled").
std::string UntitledTitle();

class CDocument {
public:
    virtual ~CDocument() = default;

    const std::string& GetPathName() const { return m_strPathName; }
    // Sets the path and the title (the file name); puts it on the recently used list.
    void SetPathName(const std::string& strPath, bool bAddToMRU = true);
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }

    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }

    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar) = 0;

    // Empties the contents, clears the path and the modified flag.
    virtual bool OnNewDocument();
    // Reads the file; on failure reports it and returns false.
    virtual bool OnOpenDocument(const std::string& strPath);
    // Writes the file through a temporary file renamed over it.
    virtual bool OnSaveDocument(const std::string& strPath);

    // Saves under strPath, first asking for a name when it is empty.
    bool DoSave(const std::string& strPath);

    // Opening a file as the single-document template does: on a failure
    // while reading the document becomes a new "Untitled" one; on a failure
    // to open the file at all (also when another running program holds its
    // lock: inUse) it keeps its records and path.
    enum class OpenResult { opened, alreadyOpen, failed, inUse };
    OpenResult OpenDocumentFile(const std::string& strPath);

    // The archive passes over bytes in memory; failures are reported as when
    // reading a file. LoadFromBytes leaves the contents empty on failure.
    bool LoadFromBytes(const std::uint8_t* pData, std::size_t nSize);
    // Reads the contents from a loading archive; on failure discards what was
    // read and reports it (a file error naming strPath).
    bool LoadFromArchive(CArchive& ar, const std::string& strPath);
    std::string SaveToBytes();

    // Whether opening and saving hold the data file's lock (CDataFileLock):
    // on by default; a document only read (for printing) holds none.
    void SetKeepsLock(bool bKeepsLock) { m_bKeepsLock = bKeepsLock; }
    // Takes the lock of the path name before the file is first written,
    // making its folder: a new document whose file another running program
    // works on is refused (inUse, reported). noFolder when no lock file can
    // be made there: the first save tries again.
    CDataFileLock::Result LockPathName();
    // The file of the path name as this document last read or wrote it;
    // one that does not exist before either.
    FileIdentity GetDiskIdentity() const
    {
        return m_strIdentityPath == m_strPathName ? m_diskIdentity : FileIdentity{};
    }
    // Whether the identity is that of the path name's file: false for a
    // document named but not read from or written to that file yet.
    bool KnowsDiskFile() const { return !m_strPathName.empty() && m_strIdentityPath == m_strPathName; }

protected:
    static void ReportError(const std::string& strText);
    // The identity of the path name's file.
    void SetDiskIdentity(const FileIdentity& identity)
    {
        m_diskIdentity = identity;
        m_strIdentityPath = m_strPathName;
    }
    // Opens strPath and has read() take its bytes through an archive,
    // reporting nothing: on failure the message's text is in strError.
    // identity is the file's, taken before it is read.
    enum class ReadResult { read, notOpened, failedReading };
    static ReadResult ReadFileThrough(const std::string& strPath, const std::function<void(CArchive&)>& read,
                                      FileIdentity& identity, std::string& strError);

private:
    // The lock for strPath, taken unless this document keeps none; reports
    // a file in use.
    bool TakeLock(const std::string& strPath, CDataFileLock& lock);

    std::string m_strPathName;
    std::string m_strTitle = UntitledTitle();
    bool m_bModified = false;
    bool m_bKeepsLock = true;
    bool m_bLastOpenInUse = false;
    CDataFileLock m_lock;
    FileIdentity m_diskIdentity;
    std::string m_strIdentityPath; // the full path m_diskIdentity is of
};

// The message for a data file locked by another running program.
std::string FileInUseText(const std::string& strPath);

// The name the Save As question proposes for a title: up to its first blank,
// '#', '%', ';', '/' or '\', followed by ".ovd".
std::string ProposedFileName(const std::string& strTitle);
// The absolute, normalised form of a path, for telling whether two name the same file.
std::string FullPath(const std::string& strPath);
