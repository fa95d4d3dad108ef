// The return file of a document sent to the livestock geo-monitoring
// service: fetched only from the service's registered address ("SMGEO" in
// the integration registry), kept only when it is a PDF.
#pragma once

#include <QString>

namespace pecuarista {

// Downloads `url` into the user's private temporary folder under the
// document's cleaned file name and returns the file's path. Raises
// data::Exception with a Portuguese text when the address is not the
// service's (scheme, host and port of the registry row), the download fails,
// or the answer is not a PDF.
QString BaixaRetornoNicePlanet(const QString &url, const QString &nomeArquivo);

} // namespace pecuarista
