/*
 * Writes batch output through stdio: the first failed write or flush leaves one message and a flag
 * that fails every later Put and Flush. DrainTemporary reads a temporary stream back and closes
 * it.
 */
#include "cli/checked_output.h"

#include <cerrno>
#include <cstring>

std::string DrainTemporary(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
    return text;
}

bool CheckedOutput::Failed(int error) {
    // A closed pipe (EPIPE) is not reported, and a failure that set no errno is shown as EIO.
    if (!failed_ && error != EPIPE)
        std::fprintf(err_, "fiscalio: cannot write the output: %s\n", std::strerror(error != 0 ? error : EIO));
    failed_ = true;
    return false;
}

bool CheckedOutput::Put(std::string_view text) {
    if (failed_) return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::ferror(out_)) return Failed(errno);
    return true;
}

bool CheckedOutput::Flush() {
    if (failed_) return false;
    errno = 0;
    if (std::fflush(out_) != 0 || std::ferror(out_)) return Failed(errno);
    return true;
}
