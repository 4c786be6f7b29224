#pragma once
// What every scheme export does around its writer: the file written at once, or the
// message that it could not be; and the message that it was.

#include <optional>
#include <string>

namespace velk {

// Writes `texto` to `ruta`; without a text, or when the write fails, shows text 1415
// with the path and answers false. The file is left as it was.
bool fGuardarExportacion(const std::string& ruta, const std::optional<std::string>& texto);

// The message that the export to `ruta` is done (title text 1354).
void pAvisarExportacion(const std::string& ruta);

}  // namespace velk
