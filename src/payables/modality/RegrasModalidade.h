// The rules of the payment modality lines that depend only on what the user
// entered and on the installation's settings: slip bar codes and typeable
// lines, collection bar codes of bills and tributes, the cut of a slip code
// into the line's columns, and the serial bar-code reader's settings and
// routing. The modality screen reads their results into its controls.
#pragma once

#include "platform/data/Currency.h"
#include "platform/serial/ParametrosLeitor.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace modalidade {

// ---------------------------------------------------------------- slips

// The 44-digit bar code of a 47-digit typeable line: its characters 1-3, 4,
// 33, 34-47, 5-9, 11-20 and 22-31 (the three field check digits dropped).
QString LinhaDigitavelParaCodigoBarras(const QString &linha);

// Whether a slip sheet of the paying bank checks the check digits of lines
// of this modality (the settlement of slips in each bank's codes).
bool ModalidadeConferida(int banco, const QString &leiautePagfor, const QString &modalidade);

// The check of a slip code as entered: empty when it passes, else the
// message to show. A bar code must have 44 digits and its general check
// digit; a typeable line 47 digits, its three field digits and, through the
// bar code it stands for, the general digit too. Non-digits raise the
// validators' conversion error.
QString ConfereCodigoBoleto(const QString &texto, bool linhaDigitavel);

// One piece of a slip code, as the bar-code kind's configuration places it.
struct PecaBoleto {
    int ordem = 0;
    QString descricao;
    QString nomeCampo;   // the modality line's column
    int posicao = 1;     // 1-based
    int tamanho = 0;
};

// The line's columns after cutting `texto` by the pieces (already of the
// layout chosen, in their order): every named column is cleared, then each
// piece is appended to its column; VALOR_DOCUMENTO reads its digits as cents.
// `numericos` names the columns that hold numbers (their earlier value is
// written as "0.##" before the next piece). Raises data::Exception with the
// configuration's message when the text is shorter than the pieces reach.
QVariantMap CortaCodigoBoleto(const QString &texto, const QVector<PecaBoleto> &pecas,
                              const QStringList &numericos = {});

// ---------------------------------------------------------------- bills and tributes

// A collection bar code of a bill or tribute (first digit 8) taken apart.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    QDate DataVencimento;   // null when the code holds none
    data::Currency Valor;   // zero when the code carries no amount
    QString LinhaDigitavel() const {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 + linhaDigitavelBloco4;
    }
};

// Modulus of the check digits of a collection code by its value kind
// (third digit): 10 for 6 and 7, 11 otherwise.
int ModuloArrecadacao(const QString &codigo);

// Takes a 44-digit collection bar code apart: the four blocks with their own
// check digits, the amount (value kinds 6 and 8: positions 5-15 in cents;
// 7 and 9 carry a reference there, not an amount) and the due date of the
// free field when it is a real date not before the title's issue. Raises
// data::Exception with the screen's message for another length or a wrong
// general check digit.
TCodBarFEBRABAN DecompoeCodBarFEBRABAN(const QString &codigo, const QDate &dataEmissao);

// True when a 44-digit collection code holds a usable due date.
bool CodBarFEBRABANComVencimento(const QString &codigo, const QDate &dataEmissao);

// The check of a block of the typeable line as it is left: empty when it
// passes, else the message. `bloco1` is the first block as typed.
QString ConfereBlocoArrecadacao(const QString &bloco, const QString &bloco1);

// ---------------------------------------------------------------- serial reader

// The reader's settings and the readings' framing (the platform's).
using serial::AplicaEnquadramento;
using serial::AplicaParametrosLeitor;
using serial::TipoLeitor;

// The edit a bar-code reading goes into, by the paying bank and modality;
// empty for a bank the reader does not serve.
QString EditDaLeitura(int bancoModalidade, const QString &modalidade, const QString &leiautePagfor);

} // namespace modalidade
