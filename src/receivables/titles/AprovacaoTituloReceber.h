// The one-title report of a receivable title ("Título a Receber Manual") and
// the approval situation of a manual title: sent to approval (P -> N, with
// the report stored as the approval's PDF) or back to edition (-> P), in one
// transaction with its audit row.
#pragma once

#include "platform/data/Data.h"
#include "platform/report/Report.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class TF_Titulo_Receber_Novo;

namespace receber {

// The one-title report over its query.
struct RelatorioTitulo {
    data::TQuery consulta;
    report::TReport relatorio;
    // false when the title does not exist
    bool Abre(qint64 chave, const QDate &data);
};

// The report of title `chave` with its amounts at `data`, as PDF bytes;
// empty when the title does not exist. The file is written in a private
// temporary folder that is always removed.
QByteArray RelatorioTituloPdf(qint64 chave, const QDate &data);

// Stores the PDF as the title's approval report (its row of
// VORNA_FIN.TITULO_RECEBER_ANEXO, replaced or added), inside the caller's
// transaction.
void GravaRelatorioAprovacao(qint64 chave, const QByteArray &pdf);

// Sends the title to approval (`encaminha`) or returns it to edition. The
// user needs the screen's update right; removing an approval (A -> P) needs
// ALTERAR_TITULO as well. Refusals raise data::Exception with their text:
// "Operação não permitida! O Título já foi baixado." for a settled title,
// the pending-approval text for 'N'. A failure of the report changes nothing.
// Answers the new situation.
QString MudaSituacaoAprovacao(qint64 chave, bool encaminha, bool direitoAlterar);

} // namespace receber
