// The choice of a form of launch on the tabs whose list is fixed (what each
// item writes into the line) and the sheets and defaults of the four banks
// whose forms come from the database (Banrisul, Safra, Sofisa, Sicoob).
#pragma once

#include "payables/modality/FormaLancamento.h"

namespace modalidade {

// A message the choice shows (the choice stands).
struct AvisoEscolha {
    QString titulo;     // caption of an information box; empty: a warning dialog
    QString mensagem;
};

struct Escolha {
    QVariantMap valores;       // fields written; a null QVariant clears
    QString codigo;            // written into MODALIDADE_PAGAMENTO (empty: none chosen)
    QStringList folhaAtiva;    // "pageControl=sheet"
    QVector<AvisoEscolha> avisos;
    QMap<QString, bool> visivel;
};

// The change of the fixed list of the Real, Unibanco, Citibank, Itaú,
// Santander and Bradesco CNAB 240 tabs to the item at `posicao` (-1: none).
// The payee's kind a form of launch starts a new line with: an individual
// ("F"), unless the line already names the kind of its payee (the supplier's
// "J" with its CNPJ stays a company).
QVariant PessoaNaAbertura(const QVariant &atual);

Escolha EscolheFormaLancamento(Aba aba, int posicao, const EntradaForma &e, const ContextoEscolha &ctx);

// The arranging and defaults routines of a data-driven bank (41, 422, 637,
// 756) for the line's code; `modalidadeAnterior` is the code the defaults
// last worked on and comes back updated. The bank's payee-bank exit and the
// key-kind click are named in `acoes`.
Arranjo FormaLancamentoBancoDados(const EntradaForma &e, QString &modalidadeAnterior, const ContextoEscolha &ctx);

// The Citibank branches, code and name, in order.
QVector<QPair<QString, QString>> FiliaisCitibank();
// The 76 GPS payment codes: code, description, the kind of contributor
// identification the code asks for.
struct CodigoGPS {
    QString codigo, descricao;
    int tipoDocumento;
};
const QVector<CodigoGPS> &CodigosGPS();
// The constant statements of the two lists (a union of one-row selects).
QString SqlTipoDocUnb();
QString SqlFilialCitiBank();

} // namespace modalidade
