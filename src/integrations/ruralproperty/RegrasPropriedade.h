// The rural property screen's rules that need no window: the label of the
// producer registration, the ADEPARA number, a distance row, the documents'
// files, the service's links and the monitoring button.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace propriedade {

// The label of "Inscrição Produtor": the installation's own name outside
// Brazil (country not 55) when set; else "Inscrição Estadual" for a natural
// person ("F") with a CNPJ, "Inscrição Produtor" otherwise.
QString RotuloInscricao(int codigoPais, const QString &nomenclatura, const QString &tipoEntidade,
                        int possuiCnpj);

// "Número ADEPARA" belongs to properties in Pará.
bool MostraAdepara(const QString &uf);
// The keys the ADEPARA number accepts: digits and backspace.
bool TeclaAdepara(char tecla);

// A distance row about to be written: both distances missing drops it
// silently, one missing is refused, both given are written.
enum class Distancia { Cancela, Recusa, Grava };
Distancia ConfereDistancia(const QVariant &asfalto, const QVariant &terra);
inline const char *const kTextoDistancia = "Informe a distância corretamente! ";

// A file chosen for a document: empty when it may be stored, else the
// refusal. It must begin as a PDF does and stay under kTamanhoMaximoPdf.
inline constexpr qint64 kTamanhoMaximoPdf = 20 * 1024 * 1024;
QString ConferePdf(const QByteArray &inicio, qint64 tamanho);

// An address the service gave (a document's or a result's file): empty when
// it may be opened, else the refusal. Only https addresses on the host of
// the service's registered address open.
QString ConfereLinkServico(const QString &link, const QString &enderecoServico);

// The newest history row: a request still open or under analysis (0, 1) is
// consulted; otherwise (none, answered, closed) a new one is filed.
bool ConsultaPendente(bool historicoVazio, const QVariant &situacaoSolicitacao);
// The button's hint: "Solicitar Monitoramento" when the history is empty or
// its newest row has a monitoring id, else "Consultar Monitoramento".
QString DicaMonitoramento(bool historicoVazio, const QVariant &idMonitoramento);

} // namespace propriedade
