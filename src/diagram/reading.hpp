#pragma once

#include <string>
#include <vector>

#include "platform/text.hpp"

namespace zelto {

// The words of a pattern with its arguments, made in one place rather than
// at every sentence of the drawings.
std::string Say(TextWords words, const char* pattern);
std::string Say(TextWords words, const char* pattern, std::string a);
std::string Say(TextWords words, const char* pattern, std::string a, std::string b);

// A number on the canvas, rounded for reading: `significant` digits, fixed
// notation with its thousands apart ("4 000 000", no-break spaces) from 1e-4
// to below 1e12, "%g"-like beyond. Never "inf" or "nan": "?" for those.
std::string ReadingNumber(double value, int significant = 3);

// A value as a field writes it, to the field's length: the text beside the
// fields matches them. Values a field cannot hold as ReadingNumber.
std::string FieldWords(double value);

// The text broken at blanks into lines no wider than width; a word that
// alone is wider is broken between characters.
// widthOf gives a text's width on the canvas.
class Canvas;
std::vector<std::string> WrapText(const std::string& text, int width, Canvas& widthOf);

}  // namespace zelto
