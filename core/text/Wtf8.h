#pragma once

#include <string>
#include <string_view>

// Windows keeps names as UTF-16 that need not be valid: a lone surrogate is a legal
// name there. Inside, the program keeps every name as bytes, so on Windows those bytes
// are WTF-8: UTF-8 that may also hold a lone surrogate as its three-byte form. Every
// UTF-16 string therefore makes the round trip through WTF-8 exactly, and text that is
// valid UTF-8 is its own WTF-8.

// The UTF-16 of WTF-8 bytes. A lead surrogate's bytes followed by a trail surrogate's
// give the pair they spell together. Bytes that spell nothing (a stray continuation
// byte, a cut or overlong sequence, a value past U+10FFFF) each become U+FFFD, one per
// longest invalid run, as UTF-8 decoders do.
std::u16string Utf16FromWtf8(std::string_view wtf8);

// The WTF-8 of UTF-16 units: a surrogate pair is one four-byte code point, a lone
// surrogate its own three bytes.
std::string Wtf8FromUtf16(std::u16string_view utf16);
