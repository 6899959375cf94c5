#pragma once

// The page's dxflib writes its file through C stdio, not std::ofstream, and drops the
// warnings it prints on std::cerr: any use of the C++ library's iostreams would link all of
// its locales into the engine, a quarter of its size. cmake/WebToolchain.cmake puts these two
// in place in the page's copy of dxflib; the text written is the same.

#include <charconv>
#include <cstdio>
#include <string>

// What dxflib's writer asks of its std::ofstream.
class DxfStdioFile {
public:
    explicit DxfStdioFile(const char* path)
        : file_(std::fopen(path, "w"))
        , failed_(file_ == nullptr) { }
    ~DxfStdioFile() { close(); }
    DxfStdioFile(const DxfStdioFile&) = delete;
    DxfStdioFile& operator=(const DxfStdioFile&) = delete;

    DxfStdioFile& operator<<(const char* text) {
        if (file_ != nullptr)
            failed_ |= std::fputs(text, file_) < 0;
        return *this;
    }
    DxfStdioFile& operator<<(const std::string& text) {
        if (file_ != nullptr)
            failed_ |= std::fwrite(text.data(), 1, text.size(), file_) != text.size();
        return *this;
    }
    DxfStdioFile& operator<<(int value) {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const auto size = static_cast<std::size_t>(end - digits);
        if (file_ != nullptr)
            failed_ |= std::fwrite(digits, 1, size, file_) != size;
        return *this;
    }
    void flush() {
        if (file_ != nullptr)
            failed_ |= std::fflush(file_) != 0;
    }
    void close() {
        if (file_ != nullptr)
            failed_ |= std::fclose(file_) != 0;
        file_ = nullptr;
    }
    [[nodiscard]] bool fail() const { return failed_; }

private:
    std::FILE* file_;
    bool failed_;
};

// Takes the place of std::cerr in dxflib: its warnings are about arguments the engine never
// passes (an empty layer name, a layer colour of 0).
struct DxfDroppedMessage {
    template <class T>
    const DxfDroppedMessage& operator<<(const T& /*unused*/) const {
        return *this;
    }
};
inline constexpr DxfDroppedMessage DxfNoMessage {};
