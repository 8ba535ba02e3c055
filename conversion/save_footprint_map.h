#pragma once

#include <string>

#include "conversion/footprint_map.h"
#include "conversion/mapped_chooser.h"
#include "platform/byte_stream.h"

namespace ferrovane {

// Writes a footprint map that answers every recorded component as it was
// answered: the entries of `map` (when there is one), then a line
// "DESIGNATOR<TAB>FOOTPRINT" for each recorded designator, which the map
// reader takes before any part type. A designator or footprint that a map
// line cannot hold (empty, starting with "#", holding a line break) is
// written as a comment that says so.
void WriteFootprintMap(ByteSink& bytes, const FootprintMap* map,
                       const RecordedFootprints& recorded);
// The same into a file, which changes only once the whole map is written.
void SaveFootprintMap(const std::string& fileName, const FootprintMap* map,
                      const RecordedFootprints& recorded);

}  // namespace ferrovane
