// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalFile.h"

#include "model/FileError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {
bool Fail(int nErrno, const std::string& strPath, std::string& strError)
{
    strError = FileErrorText(FileCauseFromErrno(nErrno), strPath);
    return false;
}
} // namespace

bool ReadWholeFile(const std::string& strPath, std::string& strText, std::string& strError)
{
    const int fd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Fail(errno, strPath, strError);
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        return Fail(EISDIR, strPath, strError);
    }
    strText.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int nErrno = errno;
            close(fd);
            return Fail(nErrno, strPath, strError);
        }
        if (n == 0)
            break;
        strText.append(buffer, std::size_t(n));
    }
    close(fd);
    return true;
}

bool WriteWholeFile(const std::string& strPath, const std::string& strText, std::string& strError)
{
    std::string strTemp = strPath + ".XXXXXX";
    std::vector<char> name(strTemp.begin(), strTemp.end());
    name.push_back('\0');
    // Made for the user alone (mkstemp), as the data file's folder is.
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return Fail(errno, strPath, strError);
    strTemp = name.data();
    std::size_t nDone = 0;
    int nErrno = 0;
    while (nDone < strText.size()) {
        const ssize_t n = write(fd, strText.data() + nDone, strText.size() - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            nErrno = errno;
            break;
        }
        nDone += std::size_t(n);
    }
    if (nErrno == 0 && fsync(fd) != 0)
        nErrno = errno;
    if (close(fd) != 0 && nErrno == 0)
        nErrno = errno;
    if (nErrno == 0 && rename(strTemp.c_str(), strPath.c_str()) != 0)
        nErrno = errno;
    if (nErrno != 0) {
        unlink(strTemp.c_str());
        return Fail(nErrno, strPath, strError);
    }
    return true;
}
