#pragma once

#include <initializer_list>

#include "conversion/netlist_events.h"
#include "platform/text_reader.h"

namespace ferrovane {

// Reads a PADS ASCII netlist as PADS-PCB, PowerPCB, PADS Logic and PHDL
// write it, line by line from `source`, and tells `listeners` what it holds,
// each event to each listener in the order given. A component is told
// before the next line is read, so a listener that asks about it asks in
// source order; a listener that can stop the reading goes last, after those
// that must hear the component it stops at. A single listener hears a pin
// line of a nets section as one event; several hear each pin in turn, as
// does any listener in a "*CONNECTION*" section. Answers false
// when the reading was stopped. Read failures leave as IoError or FileError.
//
// A further dialect is a reader of its own beside this one, telling the
// same events.
bool ReadPadsNetlist(TextReader& source, std::initializer_list<NetlistListener*> listeners);

}  // namespace ferrovane
