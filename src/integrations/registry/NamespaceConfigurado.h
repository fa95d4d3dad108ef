// The namespace of an outside SOAP service taken from an installation
// setting when the library loads, into a buffer the service's static
// descriptors point at (they are constant tables, so they cannot hold a
// string read later).
#pragma once

#include <QByteArray>

#include <cstring>

namespace integracoes {

inline constexpr int kTamanhoNamespace = 256;

// Copies the trimmed value of the setting into destino; leaves it empty when
// the setting is unset or does not fit. Returns whether it was copied.
inline bool LeNamespaceConfigurado(const char *ajuste, char (&destino)[kTamanhoNamespace]) {
    const QByteArray ns = qgetenv(ajuste).trimmed();
    if (ns.isEmpty() || ns.size() >= kTamanhoNamespace) return false;
    std::memcpy(destino, ns.constData(), size_t(ns.size()));
    destino[ns.size()] = '\0';
    return true;
}

} // namespace integracoes
