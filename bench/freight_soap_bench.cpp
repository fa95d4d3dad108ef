// 10,000 trip records (Viagem of the shipper's cargo namespace, each with its
// ship, port, terminal and two schedules) written and read through the
// generated freight records, beside a bare QXmlStreamWriter/QXmlStreamReader
// pass over the same document, with the ratios.
#include "platform/net/soap/Client.h"
#include "soap/freight/Contratos.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace Carga = ::Dominio::ObjetosDeValor::Embarcador::Carga;
namespace EEnums = ::Dominio::ObjetosDeValor::Embarcador::Enumeradores;

namespace {

constexpr int kViagens = 10000;

// A list record holding the trips, so that one document carries them all.
const soap::ArrayDesc &ListaDesc() {
    // The static keeps this descriptor in place for the whole run, which ViagensDesc() needs
    // because its member table stores the address that ListaDesc() returns.
    static const soap::ArrayDesc a{Carga::Viagem::Desc().ns, "ArrayOfViagem",
                                   soap::TypeRef{soap::Kind::Record, &Carga::Viagem::Desc()}, "Viagem"};
    return a;
}
// Describes a root record with a single member, the array of trips. The 1 passed to the RecordDesc
// is the length of m and has to grow with it. Being first in m, the array sits at index 0, which
// both Viagens() and ReadGenerated() use.
const soap::RecordDesc &ViagensDesc() {
    static const soap::MemberDesc m[] = {{"Viagens",
                                          soap::TypeRef{soap::Kind::Array, nullptr, nullptr, &ListaDesc()},
                                          soap::Occurrence::OptionalNillable, "Viagem"}};
    static const soap::RecordDesc d{Carga::Viagem::Desc().ns, "Viagens", m, 1, nullptr};
    return d;
}

// Ports repeat after 97 values, so index 100 gives the same port as index 3: code 3, "Porto de
// Santos 3".
Carga::Porto Porto(int i) {
    Carga::Porto p;
    p.set_Codigo(i % 97);
    p.set_CodigoIATA("BRSSZ");
    p.set_Descricao(QStringLiteral("Porto de Santos %1").arg(i % 97));
    return p;
}

// Builds the trips from the loop index alone, with no clock or random source, so each run works on
// the same data. Trip 100, for example, gets number 1100, direction 0, an unconfirmed ETA (100 % 3
// is 1), ship 0 with "IMO9000000", port 3 and terminal 0.
soap::Record Viagens() {
    std::vector<Carga::Viagem> viagens;
    viagens.reserve(kViagens);
    for (int i = 0; i < kViagens; ++i) {
        Carga::Viagem v;
        v.set_Codigo(i);
        v.set_Descricao(QStringLiteral("Viagem %1 Santos-Manaus").arg(i));
        v.set_NumeroViagem(1000 + i);
        v.set_Direcao(EEnums::DirecaoViagemMultimodal(i % 2));
        v.set_ETAConfirmado(i % 3 == 0);
        // The ship is filled through a reference into v, so it needs no setter call afterwards;
        // the terminal below works the same way.
        Carga::Navio &n = v.mutable_Navio();
        n.set_Codigo(i % 50);
        n.set_CodigoIMO(QStringLiteral("IMO%1").arg(9000000 + i % 50));
        n.set_Descricao(QStringLiteral("Navio %1").arg(i % 50));
        v.set_PortoAtracacao(Porto(i));
        Carga::TerminalPorto &t = v.mutable_TerminalAtracacao();
        t.set_Codigo(i % 20);
        t.set_CodigoTerminal(QStringLiteral("T%1").arg(i % 20));
        t.set_Descricao(QStringLiteral("Terminal %1").arg(i % 20));
        std::vector<Carga::Schedule> s(2);
        // k gives the days 10 and 11, with only the first schedule confirmed. Their ports are i
        // and i + 1, so the first repeats the trip's own port.
        for (int k = 0; k < 2; ++k) {
            s[k].set_DataPrevisaoChegadaNavio(QStringLiteral("2026-12-%1T08:00:00").arg(10 + k));
            s[k].set_DataPrevisaoSaidaNavio(QStringLiteral("2026-12-%1T18:00:00").arg(10 + k));
            s[k].set_ETAConfirmado(k == 0);
            s[k].set_PortoAtracacao(Porto(i + k));
        }
        v.set_Schedules(s);
        viagens.push_back(std::move(v));
    }
    soap::Record lista(&ViagensDesc());
    lista.at(0) = soap::ListValue(viagens);
    return lista;
}

QByteArray WriteGenerated(const soap::Record &lista) {
    return soap::WriteRecordDocument(lista, ViagensDesc().ns, "Viagens");
}

// Reads the document into records and returns how many trips the array holds, a value that depends
// on the whole parse.
size_t ReadGenerated(const QByteArray &xml) {
    const soap::CallResult r = soap::ReadRecordDocument(ViagensDesc(), xml);
    return r.result.record()->at(0).array()->items.size();
}

// The document as tokens, for a bare writer that writes the same bytes.
struct Token {
    QXmlStreamReader::TokenType type;
    QString name, text;
    QXmlStreamAttributes attributes;
    QXmlStreamNamespaceDeclarations namespaces;
};

// Keeps only start tags, end tags and text. The document's start and end are dropped because
// WriteBare() writes its own.
std::vector<Token> Tokens(const QByteArray &xml) {
    std::vector<Token> out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement)
            out.push_back({t, r.qualifiedName().toString(), {}, r.attributes(), r.namespaceDeclarations()});
        else if (t == QXmlStreamReader::EndElement || t == QXmlStreamReader::Characters)
            out.push_back({t, {}, r.text().toString(), {}, {}});
    }
    return out;
}

// Replays the tokens with automatic formatting left off, since added line breaks or indents would
// change the bytes main() compares.
QByteArray WriteBare(const std::vector<Token> &tokens) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    for (const Token &t : tokens) {
        if (t.type == QXmlStreamReader::StartElement) {
            w.writeStartElement(t.name);
            // Declarations go before the attributes: an attribute with a namespace is written by
            // its URI, and the writer would invent a prefix for a URI not declared yet.
            for (const auto &n : t.namespaces)
                w.writeNamespace(n.namespaceUri().toString(), n.prefix().toString());
            w.writeAttributes(t.attributes);
        } else if (t.type == QXmlStreamReader::EndElement) {
            // The writer remembers which elements are open, so end tokens carry no name.
            w.writeEndElement();
        } else {
            w.writeCharacters(t.text);
        }
    }
    w.writeEndDocument();
    return out;
}

// The floor for reading: names and text are copied into strings, but no value is converted and no
// record is built.
size_t ReadBare(const QByteArray &xml) {
    QXmlStreamReader r(xml);
    size_t elements = 0;
    QString text;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++elements;
            benchmark::DoNotOptimize(r.name().toString());
        } else if (t == QXmlStreamReader::Characters) {
            text = r.text().toString();
        }
    }
    return elements;
}

const soap::Record &Lista() {
    static const soap::Record l = Viagens();
    return l;
}
const QByteArray &Documento() {
    static const QByteArray d = WriteGenerated(Lista());
    return d;
}
// Fichas() builds on Documento(), which builds on Lista(). Each is made once, on first use, and
// that first call bears the cost.
const std::vector<Token> &Fichas() {
    static const std::vector<Token> t = Tokens(Documento());
    return t;
}

void BM_WriteGenerated(benchmark::State &s) {
    for (auto _ : s)
        benchmark::DoNotOptimize(WriteGenerated(Lista()));
}
void BM_WriteBare(benchmark::State &s) {
    for (auto _ : s)
        benchmark::DoNotOptimize(WriteBare(Fichas()));
}
void BM_ReadGenerated(benchmark::State &s) {
    for (auto _ : s)
        benchmark::DoNotOptimize(ReadGenerated(Documento()));
}
void BM_ReadBare(benchmark::State &s) {
    for (auto _ : s)
        benchmark::DoNotOptimize(ReadBare(Documento()));
}
BENCHMARK(BM_WriteGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBare)->Unit(benchmark::kMillisecond);

// Returns the shortest of five runs in milliseconds, since interruptions by other work only
// lengthen a run. Times of 12, 10, 11, 13 and 10.5 give 10.
double Best(const std::function<void()> &f) {
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Besides checking the bytes, this makes sure the three shared values exist before Best()
    // starts timing, even when a command-line filter skipped the benchmarks. A difference is only
    // reported; the ratios are still printed.
    if (WriteBare(Fichas()) != Documento())
        std::printf("note: the bare writer's bytes differ from the document\n");
    const double wg = Best([] { benchmark::DoNotOptimize(WriteGenerated(Lista())); });
    const double wb = Best([] { benchmark::DoNotOptimize(WriteBare(Fichas())); });
    const double rg = Best([] { benchmark::DoNotOptimize(ReadGenerated(Documento())); });
    const double rb = Best([] { benchmark::DoNotOptimize(ReadBare(Documento())); });
    // Ratios are generated time over bare time, so 30 ms against 15 ms prints 2.00x. Sizes count a
    // megabyte as 1,000,000 bytes.
    std::printf(
        "%d trips, %.1f MB: write %.1f ms against %.1f ms bare (%.2fx); read %.1f ms against %.1f ms bare "
        "(%.2fx)\n",
        kViagens, Documento().size() / 1e6, wg, wb, wg / wb, rg, rb, rg / rb);
    return 0;
}
