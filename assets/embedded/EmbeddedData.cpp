/*
 * Carries three files' bytes in the program's read-only data and hands each out as a view between
 * its two labels, so nothing is opened, copied or freed at run time.
 */
#include "ui/EmbeddedData.h"

// The assembler takes the files in as they are; the build supplies their paths.
asm(R"(
    .macro embed name, file
    .globl \name\()Begin, \name\()End
    .hidden \name\()Begin, \name\()End
    .balign 16
\name\()Begin:
    .incbin "\file"
\name\()End:
    .endm
    .pushsection .rodata
)"
    "embed layout, \"" LAYOUT_FILE "\"\n"
    "embed buttonFont, \"" BUTTON_FONT_FILE "\"\n"
    "embed lightFont, \"" LIGHT_FONT_FILE "\"\n"
    ".popsection\n");

// Declared as arrays because the label's address is itself the data; `.incbin` adds no terminating
// zero.
extern "C" const char layoutBegin[], layoutEnd[];
extern "C" const char buttonFontBegin[], buttonFontEnd[];
extern "C" const char lightFontBegin[], lightFontEnd[];

namespace rummy::ui {

std::string_view embeddedLayout() {
    return {layoutBegin, layoutEnd};
}

std::string_view embeddedButtonFont() {
    return {buttonFontBegin, buttonFontEnd};
}

std::string_view embeddedLightFont() {
    return {lightFontBegin, lightFontEnd};
}

} // namespace rummy::ui
