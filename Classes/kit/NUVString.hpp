#pragma once
// NUVString: an engine string object, mostly made with stringWithFormat to build picture
// names from patterns ("char%d_face.png" with the chosen girl's number).

#include "stagekit/core/Object.hpp"

#include <string>

class NUVString : public stagekit::Object {
public:
    // A new auto-released string holding the printf-style formatted text.
    static NUVString* stringWithFormat(const char* format, ...)
        __attribute__((format(printf, 1, 2)));
    // A new auto-released string holding text.
    static NUVString* create(std::string text);

    // The text.
    const std::string& fetchstring() const { return text_; }

private:
    explicit NUVString(std::string text) : text_(std::move(text)) {}
    std::string text_;
};
