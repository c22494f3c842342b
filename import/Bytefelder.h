#pragma once
// Field rules on the raw bytes of a text line, for the fast value import:
// they decide the common spellings without building strings and leave every
// other field to the rules on text (Feldregeln.h), which they agree with.

#include <cstdint>
#include <string_view>

// Blanks, tabs and other ASCII white space cut off at both ends.
std::string_view ByteTrimmen(std::string_view feld);

// The value of a trimmed value field as ImportWert takes it, when the field
// is written in one of the common forms: empty (the row's value is then 0),
// an optional minus sign and digits, with a decimal comma, with "."
// thousands separators in groups of three ("12.345,67", "45.000"), or with a
// single "." before other than three digits or after a leading zero as
// decimal point ("12.5", "0.750").
// False for anything else: the caller then asks ImportWert.
bool ByteWert(std::string_view feld, double& wert);

// A postal code as written in import files, when it is one of the simple
// forms: digits only (1..5 of them), or a country code of 1..3 letters, "-"
// and digits. laenderCode receives the letters (upper case, packed one byte
// each; 0 without), nummer the number. False for anything else.
bool BytePLZ(std::string_view feld, uint32_t& laenderCode, int32_t& nummer);
