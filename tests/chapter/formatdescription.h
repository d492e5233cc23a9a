/*
 * Turns a character format into one line of text, with the fields in a fixed order and a single
 * space between them, so that equal formats give equal strings. A format with nothing but defaults
 * gives an empty string.
 */
#pragma once

#include "core/text/richtext.h"

#include <cstdio>
#include <string>
#include <vector>

// A character format as the fields that differ from the defaults, such as
// "b cf=#a52a2a f=Verdana", so that tests compare and print formats alike.

inline std::string Hex(ColourValue colour)
{
    // Room for seven characters, such as #a52a2a, and the closing null.
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return rgb;
}

inline std::string Describe(const CharacterFormat& format)
{
    std::vector<std::string> fields;
    if (format.bold)
        fields.push_back("b");
    if (format.italic)
        fields.push_back("i");
    if (format.underline)
        fields.push_back("ul");
    if (format.overline)
        fields.push_back("ol");
    // A colour that is set is written even when it is black, which tells it from one left unset.
    if (format.colour)
        fields.push_back("cf=" + Hex(*format.colour));
    if (format.background)
        fields.push_back("cb=" + Hex(*format.background));
    if (!format.fontFace.isEmpty())
        fields.push_back("f=" + format.fontFace.toStdString());
    // 24 half-points, or 12 points, is the default size and is left out.
    if (format.halfPoints != 24)
        fields.push_back("fs=" + std::to_string(format.halfPoints));
    if (format.vertical == VerticalPosition::Superscript)
        fields.push_back("super");
    if (format.vertical == VerticalPosition::Subscript)
        fields.push_back("sub");
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : " ") + field;
    return text;
}
