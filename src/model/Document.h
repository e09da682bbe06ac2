#pragma once
// The document framework: path name, title, modified flag, opening and
// saving of a file through an archive, and the reports of their failures.

#include <cstddef>
#include <cstdint>
#include <string>

class CArchive;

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
    // to open the file at all it keeps its records and path.
    enum class OpenResult { opened, alreadyOpen, failed };
    OpenResult OpenDocumentFile(const std::string& strPath);

    // The archive passes over bytes in memory; failures are reported as when
    // reading a file. LoadFromBytes leaves the contents empty on failure.
    bool LoadFromBytes(const std::uint8_t* pData, std::size_t nSize);
    // Reads the contents from a loading archive; on failure discards what was
    // read and reports it (a file error naming strPath).
    bool LoadFromArchive(CArchive& ar, const std::string& strPath);
    std::string SaveToBytes();

protected:
    static void ReportError(const std::string& strText);

private:
    std::string m_strPathName;
    std::string m_strTitle = "Untitled";
    bool m_bModified = false;
};

// The name the Save As question proposes for a title: up to its first blank,
// '#', '%', ';', '/' or '\', followed by ".ovd".
std::string ProposedFileName(const std::string& strTitle);
// The absolute, normalised form of a path, for telling whether two name the same file.
std::string FullPath(const std::string& strPath);
