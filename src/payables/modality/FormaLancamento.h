// What the modality screen shows and defaults for a line's form of launch:
// the fixed lists of the bank tabs, and the arrangement of a bank tab's
// sheets, panels, enabled items and labels for the line's code, with the
// values it writes into the line. The screen applies the result to its
// controls by their names; nothing here touches a widget or the database.
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

namespace modalidade {

// One item of a fixed form-of-launch list: the text stored in
// DESCRICAO_MODALIDADE and the code it writes into MODALIDADE_PAGAMENTO.
struct ItemForma {
    QString texto;
    QString codigo;   // empty for an item without effect
};

// The paying bank's tab: 237 splits by the bank's remittance layout.
enum class Aba { Nenhuma, Brasil, Santander, Banrisul, Bradesco, BradescoCNAB240, Itau, Real, HSBC,
                 Unibanco, Safra, Sofisa, Citibank, Sicoob };
Aba AbaDoBanco(qint64 banco, const QString &leiautePagfor);
// The tab's component name ("TabBrasil", "TabBradescoCNAB240", ...); empty for none.
QString NomeAba(Aba aba);
QVector<Aba> TodasAsAbas();

// The fixed list of a tab, in display order (empty for the tabs whose forms
// come from the bank's lookup list).
const QVector<ItemForma> &ListaFormaLancamento(Aba aba);
// The code of the item at a position (-1 or out of range: empty).
QString CodigoDoItem(Aba aba, int posicao);
// The position of the item stored with this text, else of the first item
// with this code; -1 when none.
int PosicaoNaLista(Aba aba, const QString &descricao, const QString &codigo);

enum class Estado { Navegacao, Edicao, Insercao };

// What the choices and defaults read besides the line.
struct ContextoEscolha {
    QVariant bancoPadraoFornecedor;   // the line's stored payee bank, else the supplier's, else its entity's account
    QString nomeBancoPadrao;
    QVariant chavePixFornecedor, tipoChaveFornecedor;
    QString observacaoPagfor;         // the title's
};

// What the arrangement reads.
struct EntradaForma {
    qint64 banco = 0;              // CODIGO_BANCO_MODALIDADE
    QString leiautePagfor;
    Estado estado = Estado::Navegacao;
    QVariantMap linha;             // the line's fields, upper-case names
    QVariantMap titulo;            // the title list's row (supplier, third payee)
    QVariantMap empresaLocal;      // CGC, RAZAO_SOCIAL, TIPO_PESSOA of the title's local company
    QString textoLista;            // the text the tab's list shows now
    int layoutTributos = 0;        // 0 bar code, 1 typeable line of the bills' layout group
    // the controls' visibility before this run: a code that a bank's rule does
    // not list leaves its sheets and panels as they are
    QMap<QString, bool> visivelAntes;
    // the code the defaults of a data-driven bank last worked on
    QString modalidadeAnterior;
    ContextoEscolha contexto;
};

// The result, by component name. Tab visibility of a sheet is keyed
// "aba:<sheet>"; an item of a radio group "<group>:<index>".
struct Arranjo {
    QMap<QString, bool> visivel;
    QMap<QString, bool> habilitado;
    QMap<QString, QString> texto;        // captions of labels and sheets
    QMap<QString, QString> folhaAtiva;   // page control -> active sheet
    QMap<QString, int> maxLength;
    QMap<QString, int> itemIndex;        // radio group -> item chosen
    QVariantMap valores;                 // fields written (a null QVariant clears)
    QStringList acoes;                   // "CarregaCamposBoleto", "AplicaLayoutCtaTriComCodigoBarra:B", an exit handler
    QString modalidadeAnterior;          // as the defaults leave it
    bool Visivel(const QString &nome, const QMap<QString, bool> &antes = {}) const {
        return visivel.contains(nome) ? visivel.value(nome) : antes.value(nome, false);
    }
};

// Adds an arrangement to another: what `p` names wins.
void Mescla(Arranjo &a, const Arranjo &p);

// The arrangement of the paying bank's tab for the line's form of launch and
// the payee, payer and guarantor defaults of a line.
Arranjo MostraFormaLancamento(const EntradaForma &e);

// The older Bradesco tab and the HSBC tab, arranged for a code as a choice
// does (`escolha`, which writes the code and its defaults) or as the show of
// a stored line does.
Arranjo ArranjaBradescoPagfor(const EntradaForma &e, const QString &codigo, bool escolha);
Arranjo ArranjaHSBC(const EntradaForma &e, const QString &codigo, bool escolha);

// The Banco do Brasil defaults of the chosen item (only for paying bank 1).
QVariantMap AplicaFormaLancamentoBB(const EntradaForma &e, const QString &codigo);

} // namespace modalidade
