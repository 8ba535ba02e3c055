#pragma once

#include <QString>
#include <string_view>

namespace ferrovane::ui {

// A netlist line as the footprint dialog shows it: bytes that are valid
// UTF-8 (as today's tools write) read as UTF-8, any others as Windows-1252,
// the code page of the systems the format comes from. Only the showing
// changes: the bytes written are the line's own.
QString PromptText(std::string_view bytes);

}  // namespace ferrovane::ui
