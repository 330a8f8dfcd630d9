/*
 * Reports the errno value that protects a file against writing: the read-only attribute on
 * Windows, the owner's write bit and this user's access elsewhere.
 */
#include "grund/dateischutz.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

int schreibschutz(const std::filesystem::path& datei) {
#ifdef _WIN32
    const DWORD merkmale = GetFileAttributesW(datei.c_str());
    if (merkmale == INVALID_FILE_ATTRIBUTES || (merkmale & FILE_ATTRIBUTE_DIRECTORY)) return 0;
    return (merkmale & FILE_ATTRIBUTE_READONLY) ? EACCES : 0;
#else
    struct stat angaben {};
    if (::stat(datei.c_str(), &angaben) != 0 || S_ISDIR(angaben.st_mode)) return 0;
    if (!(angaben.st_mode & S_IWUSR)) return EACCES;
    // Only a refusal counts; any other failure of access is left to the write itself.
    if (::access(datei.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) return errno;
    return 0;
#endif
}
