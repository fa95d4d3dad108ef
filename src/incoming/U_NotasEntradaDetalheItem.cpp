/*
 * Edits one item of an incoming invoice inside the row held by the invoice editor Nota, and works
 * out its quantities, amounts and unit cost. The constructor builds the pages and hooks the exits;
 * FormShow loads the state for the current item, and the exits then write to the row and
 * recalculate it. Table reads that depend on the invoice are cached in daNota_ until another
 * invoice is shown. GravaVirtual checks and recalculates before saving, and FormClose refuses to
 * close while the split or the batches fail their checks.
 */
#include "incoming/U_NotasEntradaDetalheItem.h"

#include "platform/ui/Saida.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include <algorithm>

using namespace ui;
using data::Currency;
using data::Decimal10;

namespace {

// Makes an unopened query that no component owns, so whoever calls this must delete it; the
// destructor does so for the form's own queries.
data::TQuery *Consulta(const char *nome) {
    auto *q = new data::TQuery();
    q->Name = QString::fromLatin1(nome);
    q->DatabaseName = QStringLiteral("Data_Base");
    return q;
}

// An absent column and a null both read as zero, so the same reader serves rows with different
// columns. Where null and zero must be told apart, the callers test IsNull on the field itself.
Currency Valor(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// A unit price or cost at its ten places: the server's text or the text a
// rule wrote ("0.00345"), a typed one ("0,00345"), or an amount.
Decimal10 Unitario(data::TDataSet *d, const char *campo) {
    data::TField *f = d->FindField(QString::fromLatin1(campo));
    if (!f || f->IsNull()) return Decimal10();
    const QVariant v = f->Value();
    if (v.typeId() == QMetaType::QString) {
        QString t = v.toString().trimmed();
        // A comma marks typed text, where points are thousands separators: "1.234,56" becomes
        // "1234.56". Without a comma the point is the decimal mark, so "0.00345" passes unchanged
        // and "1.234" reads as a little over one.
        if (t.contains(QLatin1Char(','))) t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        return t.isEmpty() ? Decimal10() : Decimal10::Parse(t);
    }
    // A field that holds an amount rather than text has just the places of Currency, and is
    // widened to ten here.
    return Decimal10::FromCurrency(f->AsCurrency());
}

// The material's stock unit (its unit code, else its old unit text).
QString UnidadeMaterial(const QVariant &material) {
    const auto m = BuscaRegistro(QStringLiteral("VORNA_MAT.MATERIAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA, UNIDADE"),
                                 QStringLiteral("CODIGO_MATERIAL"), {}, material);
    if (!m) return {};
    const QString u = m->ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString();
    // A null unit code reads as an empty string, so null and blank both fall back to UNIDADE.
    return u.isEmpty() ? m->ParamByName(QStringLiteral("UNIDADE")).AsString() : u;
}

// For columns the row must have, since it hands back a reference; Valor and Unitario use FindField
// and accept a column that is not there.
data::TField &F(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QString::fromLatin1(campo));
}

// Builds a bound edit and, when rotulo is not empty, its caption. The caption's name must stay
// "Lbl_" plus the edit's name, because EspacaColunas pairs the two by it. With y = 20 the caption
// starts at 5 and is 13 high, so it ends 2 pixels above the edit.
TDBEdit *Campo(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
               const QString &rotulo, int x, int y, int w = 100) {
    auto *e = Make<TDBEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 21);
    if (!rotulo.isEmpty()) {
        auto *l = Make<TLabel>(dono, QStringLiteral("Lbl_") + QString::fromLatin1(nome), pai);
        l->SetCaption(rotulo);
        l->SetBounds(x, y - 15, w + 40, 13);
    }
    return e;
}

// The column given here is also what CreditoClick reads back through DataField to know which field
// to write.
TDBCheckBox *Caixa(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
                   const QString &rotulo, int x, int y) {
    auto *c = Make<TDBCheckBox>(dono, QString::fromLatin1(nome), pai);
    c->SetDataSource(ds);
    c->SetDataField(QString::fromLatin1(campo));
    c->SetCaption(rotulo);
    c->SetBounds(x, y, 90, 17);
    return c;
}

// A read whose failure is dropped: inside the caller's transaction it runs
// under a savepoint, so that transaction goes on; invalid on failure.
QVariant LeSemErro(const QString &sql, const QVariantList &valores) {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) return {};
    try {
        if (!db->InTransaction()) return db->ExecuteScalar(sql, valores);
        // On a server that rejects further statements after one has failed in a transaction, the
        // savepoint confines the failure to this read. The caller's earlier work stays valid and
        // can still be committed.
        db->Execute(QStringLiteral("SAVEPOINT leitura_sem_erro"));
        try {
            const QVariant v = db->ExecuteScalar(sql, valores);
            db->Execute(QStringLiteral("RELEASE SAVEPOINT leitura_sem_erro"));
            return v;
        } catch (...) {
            // The transaction has to be usable again before the error leaves this block; the
            // rethrow then ends in the outer catch, which turns it into an invalid value.
            db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT leitura_sem_erro"));
            throw;
        }
    } catch (...) {
        return {};
    }
}

TTabSheet *Pagina(TComponent *dono, TPageControl *pc, const char *nome, const QString &rotulo) {
    auto *t = Make<TTabSheet>(dono, QString::fromLatin1(nome), pc);
    t->SetCaption(rotulo);
    return t;
}

} // namespace

// Runs a modal lookup over the given statement and returns the chosen value, which callers test
// for invalid or null before using it. coluna counts from 1: the warehouse lookup passes 2 for its
// second column and the remittance lookup passes 1 for its first.
QVariant notasentrada::Pesquisa(TComponent *dono, const QStringList &sql,
                                const std::vector<std::pair<QString, QVariant>> &valores, int coluna, bool porPalavra) {
    auto *dlg = new TF_PesquisaGlobal(dono);
    QVariant r;
    try {
        dlg->Query->SQL() = sql;
        // The parameters exist once the statement is set, so the text goes in before the values
        // are bound.
        for (const auto &[nome, valor] : valores) dlg->Query->ParamByName(nome).SetValue(valor);
        dlg->ResultField = coluna;
        dlg->WordSearch = porPalavra;
        r = dlg->Open();
    } catch (...) {
        // The dialog is freed on the error path too; otherwise each failed lookup would leave one
        // alive under dono until the form itself is destroyed.
        delete dlg;
        throw;
    }
    delete dlg;
    return r;
}

// Shifts controls to the right until neighbours on the same line no longer touch. It goes through
// nested containers first, then pairs the controls of pai with their captions, sorts the pairs by
// left edge and settles them from left to right. It moves what exists at the time of the call, so
// the controls must all have been created before.
void notasentrada::EspacaColunas(TWinControl *pai) {
    constexpr int kFolga = 6;
    std::vector<TControl *> filhos;
    // The children are copied to a list first, so the passes below work on a fixed set.
    for (int k = 0; k < pai->ControlCount(); ++k) filhos.push_back(pai->Controls(k));
    for (TControl *c : filhos)
        if (auto *w = dynamic_cast<TWinControl *>(c); w && w->ControlCount() > 0) EspacaColunas(w);
    // a column: a control and the caption over it (named after it, or a free
    // caption just above its left edge)
    struct Coluna {
        TControl *c;
        TLabel *l = nullptr;
        // The left edge of the pair is whichever starts first, the control or its caption, so a
        // caption that sticks out counts in the sort and in the comparisons.
        int esquerda() const { return l ? std::min(c->Left(), l->Left()) : c->Left(); }
        int direita() const { return l ? std::max(c->Left() + c->Width(), l->Left() + l->Width()) : c->Left() + c->Width(); }
    };
    std::vector<Coluna> colunas;
    std::vector<TLabel *> rotulos;
    // A TDBText shows data rather than naming a neighbour, so it is laid out as a control and
    // never taken as a caption.
    for (TControl *c : filhos)
        if (auto *l = dynamic_cast<TLabel *>(c); l && !dynamic_cast<TDBText *>(c)) rotulos.push_back(l);
    for (TControl *c : filhos) {
        // Hidden controls take no part: they neither push others nor move.
        if (std::find(rotulos.begin(), rotulos.end(), c) != rotulos.end() || !c->Visible()) continue;
        Coluna col{c};
        for (TLabel *l : rotulos) {
            const bool nomeado = l->Name() == QStringLiteral("Lbl_") + c->Name();
            // A free caption belongs to the control when their left edges differ by 2 pixels at
            // most, it ends no lower than 1 pixel under the control's top, and it starts at most
            // 20 above it. Label6 at 8,58 and 13 high ends at 71, so it fits DBEdit6 at 8,72.
            const bool acima = std::abs(l->Left() - c->Left()) <= 2 && l->Top() + l->Height() <= c->Top() + 1 &&
                               c->Top() - l->Top() <= 20;
            // A caption matched by name replaces one matched by position, while a positional match
            // is taken just when none is set yet.
            if (nomeado || (!col.l && acima)) col.l = l;
        }
        colunas.push_back(col);
    }
    std::sort(colunas.begin(), colunas.end(), [](const Coluna &a, const Coluna &b) { return a.esquerda() < b.esquerda(); });
    // controls keep the design's gap (2 pixels at least), captions a wider one
    auto linha = [](const Coluna &a, const Coluna &b) {
        const int aTopo = a.l ? a.l->Top() : a.c->Top(), aBase = a.c->Top() + a.c->Height();
        const int bTopo = b.l ? b.l->Top() : b.c->Top(), bBase = b.c->Top() + b.c->Height();
        return aTopo < bBase && bTopo < aBase;
    };
    // Goes from left to right, so the pairs before k on the line have their final places when k is
    // measured against them.
    for (size_t k = 1; k < colunas.size(); ++k) {
        const Coluna &col = colunas[k];
        int delta = 0;
        for (size_t j = 0; j < k; ++j) {
            const Coluna &o = colunas[j];
            // Pairs with the same left edge stand above one another rather than side by side, so
            // they are skipped.
            if (!linha(o, col) || o.esquerda() >= col.esquerda()) continue;
            const bool controles = o.c->Top() < col.c->Top() + col.c->Height() && col.c->Top() < o.c->Top() + o.c->Height();
            // An edit at 8 that is 60 wide asks the next control to start at 8 + 60 + 2 = 70; one
            // already at 70 gives 0 and stays where it is.
            if (controles) delta = std::max(delta, o.c->Left() + o.c->Width() + 2 - col.c->Left());
            // Captions are compared with captions: one ending at 130 pushes a caption at 120 by
            // 130 + 6 - 120 = 16, even where the controls below have room.
            if (o.l && col.l) delta = std::max(delta, o.l->Left() + o.l->Width() + kFolga - col.l->Left());
            // A control without a caption may stand at the height of its neighbour's caption, so
            // that caption must clear the control itself.
            if (o.l && !col.l && o.l->Top() < col.c->Top() + col.c->Height() && col.c->Top() < o.l->Top() + o.l->Height())
                delta = std::max(delta, o.l->Left() + o.l->Width() + kFolga - col.c->Left());
        }
        if (delta <= 0) continue;
        // The edge is read before anything moves: the pair k is the first one shifted below, and
        // reading it afterwards would leave out neighbours that started less than delta to its
        // right.
        const int desde = col.esquerda();
        // The rest of the line moves by the same delta, so the gaps to the right of the pair stay
        // as designed and its order does not change.
        for (size_t j = k; j < colunas.size(); ++j) {
            const Coluna &o = colunas[j];
            if (!linha(o, col) || o.esquerda() < desde) continue;
            o.c->SetLeft(o.c->Left() + delta);
            if (o.l) o.l->SetLeft(o.l->Left() + delta);
        }
    }
}

// Builds the whole editor once. It opens no dataset itself: what depends on the item is loaded by
// FormShow, so one form can serve several items in turn.
TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(TComponent *AOwner, TF_NotasEntradaDetalhe *Nota)
    : TF_DetailGrid2(AOwner), Nota(Nota) {
    SetName(QStringLiteral("F_NotasEntradaDetalheItem"));
    SetCaption(QStringLiteral("Detalhes Item Entrada - Suprimentos"));
    SetBounds(0, 0, 900, 640);
    B_Novo->SetVisible(false);
    Novo1->SetVisible(false);
    // The item's data source belongs to the invoice editor; this form edits through it and must
    // not delete it.
    data::TDataSource *ds = Nota->DS_Item_Entrada;

    // The purchase units of the material, those it has a conversion for. AbreUnidades binds the
    // material and opens it.
    Q_Unidade = Consulta("Q_Unidade");
    Q_Unidade->SQL() << QStringLiteral("SELECT /*PRG# 6775*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO")
                     << QStringLiteral("  FROM VORNA_MAT.UNIDADE_MEDIDA U")
                     << QStringLiteral("  JOIN VORNA_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = "
                                       "U.CODIGO_UNIDADE_MEDIDA")
                     << QStringLiteral(" WHERE C.CODIGO_MATERIAL = CAST(:material AS numeric)")
                     << QStringLiteral(" ORDER BY U.CODIGO_UNIDADE_MEDIDA");
    // The units for the stock quantity: the material's equivalent units plus those it has a
    // conversion for. The outer SELECT sorts both halves together.
    Q_UndEquivalente = Consulta("Q_UndEquivalente");
    Q_UndEquivalente->SQL()
        << QStringLiteral("SELECT * FROM (SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM VORNA_MAT.UNIDADE_EQUIVALENTE E")
        << QStringLiteral("  JOIN VORNA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA")
        << QStringLiteral(" WHERE E.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric)")
        << QStringLiteral("UNION ALL SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM VORNA_MAT.CONVERSAO_UNIDADE C")
        << QStringLiteral("  JOIN VORNA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO")
        << QStringLiteral(" WHERE C.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric)) X")
        << QStringLiteral(" ORDER BY CODIGO_UNIDADE_MEDIDA");
    Q_Bloqueado = Consulta("Q_Bloqueado");
    Q_Bloqueado->SQL() << QStringLiteral(
        "SELECT VORNA.VERIFICA_BLOQUEIO(CAST(:codigo AS numeric), 'M') AS BLOQUEADO FROM DUAL");
    // The item line of another invoice for the same material. The header amounts get the suffix
    // _NOTA, the names the edited row uses as well, so LinhaDe can read both rows with the same
    // code. Where the invoice has several lines of the material, the ORDER BY decides which one
    // comes first.
    Q_NF_Item = Consulta("Q_NF_Item");
    Q_NF_Item->SQL() << QStringLiteral("SELECT NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA,")
                     << QStringLiteral("  NE.TOTAL_PRODUTOS AS TOTAL_PRODUTOS_NOTA, NE.DESCONTOS AS DESCONTOS_NOTA,")
                     << QStringLiteral("  NE.DESPESAS_ACESSORIAS AS DESPESAS_ACESSORIAS_NOTA, NE.FRETE AS FRETE_NOTA, IE.*")
                     << QStringLiteral("  FROM VORNA_MAT.NOTA_ENTRADA NE")
                     << QStringLiteral("  JOIN VORNA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = "
                                       "NE.SEQUENCIAL_NOTA_ENTRADA")
                     << QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = CAST(:sequencial_nota_entrada AS numeric)")
                     << QStringLiteral("   AND IE.CODIGO_MATERIAL = CAST(:codigo_material AS numeric)")
                     << QStringLiteral(" ORDER BY IE.ID_ITEM_ENTRADA");
    // the party of a complement: its supplier, or its client for a return
    const QString parte = QStringLiteral(
        "CASE WHEN CAST(:devolucao AS numeric) = 0 THEN %1.CODIGO_FORNECEDOR ELSE %1.CODIGO_CLIENTE END = "
        "CAST(:cli_for AS numeric)");
    // Both chain queries return these same columns, so one reader in Valor_Unitario serves both.
    // An invoice without a category counts as DEVOLUCAO 0, which makes its supplier the party.
    const QString colunas = QStringLiteral(
        "%1.SEQUENCIAL_NOTA_ENTRADA, %1.CODIGO_EMPRESA, %1.NOTA_ENTRADA, %1.SERIE, %1.CODIGO_FORNECEDOR, "
        "%1.CODIGO_CLIENTE, CASE WHEN COALESCE(C.DEVOLUCAO, 0) = 0 THEN %1.CODIGO_FORNECEDOR ELSE %1.CODIGO_CLIENTE "
        "END AS COD_CLI_FOR, COALESCE(C.DEVOLUCAO, 0) AS DEVOLUCAO");
    // One step forward: from invoice NE to the invoice NE2 that names it in NOTA_COMPLEMENTO and
    // SERIE_COMPLEMENTO. Where several do, the lowest SEQUENCIAL_NOTA_ENTRADA is taken.
    Q_NF_Complementar = Consulta("Q_NF_Complementar");
    Q_NF_Complementar->SQL()
        << QStringLiteral("SELECT ") + colunas.arg(QStringLiteral("NE2"))
        << QStringLiteral("  FROM VORNA_MAT.NOTA_ENTRADA NE")
        << QStringLiteral("  JOIN VORNA_MAT.NOTA_ENTRADA NE2 ON NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND "
                          "NE2.SERIE_COMPLEMENTO = NE.SERIE")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = "
                          "NE2.ID_CATEGORIA_NOTA_ENTRADA")
        << QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = CAST(:sequencial_nota_entrada AS numeric)")
        << QStringLiteral("   AND NE.CODIGO_EMPRESA = CAST(:empresa AS numeric) AND ") + parte.arg(QStringLiteral("NE2"))
        << QStringLiteral(" ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA LIMIT 1");
    // The step backwards: from the complement NE2 to the invoice NE that it names. The aliases
    // keep their roles from the query above, so here the columns and the party test are those of
    // NE.
    Q_NF_Origem = Consulta("Q_NF_Origem");
    Q_NF_Origem->SQL()
        << QStringLiteral("SELECT ") + colunas.arg(QStringLiteral("NE"))
        << QStringLiteral("  FROM VORNA_MAT.NOTA_ENTRADA NE2")
        << QStringLiteral("  JOIN VORNA_MAT.NOTA_ENTRADA NE ON NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND "
                          "NE2.SERIE_COMPLEMENTO = NE.SERIE")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = "
                          "NE.ID_CATEGORIA_NOTA_ENTRADA")
        << QStringLiteral(" WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = CAST(:sequencial_nota_entrada AS numeric)")
        << QStringLiteral("   AND NE2.CODIGO_EMPRESA = CAST(:empresa AS numeric) AND ") + parte.arg(QStringLiteral("NE"))
        << QStringLiteral(" ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA LIMIT 1");
    DS_Unidade = new data::TDataSource();
    DS_Unidade->SetDataSet(Q_Unidade);
    DS_UndEquivalente = new data::TDataSource();
    DS_UndEquivalente->SetDataSet(Q_UndEquivalente);

    // top panel: warehouse, and the "Material" group
    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 40, 900, 110);
    DBEdit11 = Campo(this, Panel1, "DBEdit11", ds, "CODIGO_ALMOXARIFADO", QStringLiteral("Almoxarifado"), 8, 20, 60);
    b_almoxarifado = Make<TSpeedButton>(this, QStringLiteral("b_almoxarifado"), Panel1);
    b_almoxarifado->SetCaption(QStringLiteral("..."));
    b_almoxarifado->SetBounds(70, 20, 21, 21);
    DBText3 = Make<TDBText>(this, QStringLiteral("DBText3"), Panel1);
    DBText3->SetDataSource(ds);
    DBText3->SetDataField(QStringLiteral("ALMOXARIFADO"));
    DBText3->SetBounds(96, 24, 300, 17);
    GroupBox3 = Make<TGroupBox>(this, QStringLiteral("GroupBox3"), Panel1);
    GroupBox3->SetCaption(QStringLiteral("Material"));
    GroupBox3->SetBounds(4, 46, 890, 60);
    pnlCodigoMaterial = Make<TPanel>(this, QStringLiteral("pnlCodigoMaterial"), GroupBox3);
    pnlCodigoMaterial->SetBounds(4, 14, 110, 40);
    DBEdit1 = Campo(this, pnlCodigoMaterial, "DBEdit1", ds, "CODIGO_MATERIAL", {}, 2, 10, 80);
    b_fornecedor = Make<TSpeedButton>(this, QStringLiteral("b_fornecedor"), pnlCodigoMaterial);
    b_fornecedor->SetCaption(QStringLiteral("..."));
    b_fornecedor->SetBounds(84, 10, 21, 21);
    pnlNotaSaida = Make<TPanel>(this, QStringLiteral("pnlNotaSaida"), GroupBox3);
    pnlNotaSaida->SetBounds(116, 14, 120, 40);
    // A plain edit, not a bound one: the typed number has to be found among the remittances before
    // edtNotaRemessaExit writes it to the row.
    edtNotaRemessa = Make<TEdit>(this, QStringLiteral("edtNotaRemessa"), pnlNotaSaida);
    edtNotaRemessa->SetBounds(2, 10, 90, 21);
    btnNotaRemessa = Make<TSpeedButton>(this, QStringLiteral("btnNotaRemessa"), pnlNotaSaida);
    btnNotaRemessa->SetCaption(QStringLiteral("..."));
    btnNotaRemessa->SetBounds(94, 10, 21, 21);
    pnlFabricante = Make<TPanel>(this, QStringLiteral("pnlFabricante"), GroupBox3);
    pnlFabricante->SetBounds(238, 14, 120, 40);
    // Also unbound: the text is the supplier's code for the material, which Edit1Exit turns into a
    // material.
    Edit1 = Make<TEdit>(this, QStringLiteral("Edit1"), pnlFabricante);
    Edit1->SetBounds(2, 10, 110, 21);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), GroupBox3);
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("NOME_MATERIAL"));
    DBText1->SetBounds(362, 28, 380, 17);
    // Not bound to the row: FormShow sets it from APLICACAO_DIRETA.
    CheckBox1 = Make<TCheckBox>(this, QStringLiteral("CheckBox1"), GroupBox3);
    CheckBox1->SetCaption(QStringLiteral("Aplicação Direta"));
    CheckBox1->SetBounds(750, 28, 130, 17);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 152, 900, 480);
    TabSheet1 = Pagina(this, PageControl1, "TabSheet1", QStringLiteral("Entrada"));
    TabSheet2 = Pagina(this, PageControl1, "TabSheet2", QStringLiteral("Distribuição Financeira"));
    TabLoteValidade = Pagina(this, PageControl1, "TabLoteValidade", QStringLiteral("Lote Validade"));

    // "Entrada": quantities, units and values
    Panel5 = Make<TPanel>(this, QStringLiteral("Panel5"), TabSheet1);
    Panel5->SetBounds(0, 0, 890, 110);
    DBEdit19 = Campo(this, Panel5, "DBEdit19", ds, "QUANTIDADE_CAIXA", {}, 8, 20, 90);
    // This caption is a member, not one made by Campo, because FormShow shows and hides it along
    // with the edit. EspacaColunas pairs it by position.
    Label19 = Make<TLabel>(this, QStringLiteral("Label19"), Panel5);
    Label19->SetCaption(QStringLiteral("Quantidade Caixas / Peças"));
    Label19->SetBounds(8, 5, 140, 13);
    DBEdit13 = Campo(this, Panel5, "DBEdit13", ds, "QUANTIDADE_CONVERSAO", QStringLiteral("Quantidade Compra"), 160,
                     20, 90);
    // The row stores the unit's code while the list shows its description; the list comes from
    // Q_Unidade and is empty until AbreUnidades has run.
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox1"), Panel5);
    DBLookupComboBox1->SetDataSource(ds);
    DBLookupComboBox1->SetDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DBLookupComboBox1->SetListSource(DS_Unidade);
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->SetBounds(252, 20, 90, 21);
    DBEdit2 = Campo(this, Panel5, "DBEdit2", ds, "QUANTIDADE_UND", QStringLiteral("Quantidade Estoque"), 360, 20, 90);
    DBLookupComboBox2 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox2"), Panel5);
    DBLookupComboBox2->SetDataSource(ds);
    DBLookupComboBox2->SetDataField(QStringLiteral("UNIDADE_ENTRADA"));
    DBLookupComboBox2->SetListSource(DS_UndEquivalente);
    DBLookupComboBox2->KeyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
    DBLookupComboBox2->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox2->SetBounds(452, 20, 90, 21);
    DBEdit3 = Campo(this, Panel5, "DBEdit3", ds, "VALOR_UNITARIO_ITEM", QStringLiteral("Valor Unitário"), 560, 20);
    DBEdit12 = Campo(this, Panel5, "DBEdit12", ds, "PERCENTUAL_DESCONTO_ITEM", QStringLiteral("Desconto"), 8, 70, 60);
    DBEdit17 = Campo(this, Panel5, "DBEdit17", ds, "VALOR_DESCONTO_ITEM", {}, 70, 70, 90);
    DBEdit14 = Campo(this, Panel5, "DBEdit14", ds, "VALOR_MERCADORIA", QStringLiteral("Valor Total"), 180, 70);
    DBEdit15 = Campo(this, Panel5, "DBEdit15", ds, "VALOR_IPI", QStringLiteral("Valor IPI"), 300, 70);
    DBEdit16 = Campo(this, Panel5, "DBEdit16", ds, "VALOR_FRETE", QStringLiteral("Valor Frete"), 420, 70);

    // "Estoque": credits, stock discount and surcharge, the unit cost
    GroupBox2 = Make<TGroupBox>(this, QStringLiteral("GroupBox2"), TabSheet1);
    GroupBox2->SetCaption(QStringLiteral("Estoque"));
    GroupBox2->SetBounds(0, 112, 300, 166);
    cbIcms = Caixa(this, GroupBox2, "cbIcms", ds, "CREDITA_ICMS", QStringLiteral("ICMS(-)"), 8, 16);
    cbIpi = Caixa(this, GroupBox2, "cbIpi", ds, "CREDITA_IPI", QStringLiteral("IPI(+)"), 100, 16);
    cbPis = Caixa(this, GroupBox2, "cbPis", ds, "CREDITA_PIS", QStringLiteral("PIS(-)"), 192, 16);
    cbCofins = Caixa(this, GroupBox2, "cbCofins", ds, "CREDITA_COFINS", QStringLiteral("COFINS(-)"), 8, 36);
    CBICMSST = Caixa(this, GroupBox2, "CBICMSST", ds, "CREDITA_ICMS_ST", QStringLiteral("ICMS ST(+)"), 100, 36);
    cbxDifAliquota =
        Caixa(this, GroupBox2, "cbxDifAliquota", ds, "CREDITA_DIFERENCIAL_ALIQUOTA", QStringLiteral("DIF(+)"), 192, 36);
    // Captions kept as members: FormShow hides Label6 and Label8 and moves Label10 according to
    // the company's country.
    Label6 = Make<TLabel>(this, QStringLiteral("Label6"), GroupBox2);
    Label6->SetCaption(QStringLiteral("Desconto"));
    Label6->SetBounds(8, 58, 80, 13);
    DBEdit6 = Campo(this, GroupBox2, "DBEdit6", ds, "PERCENTUAL_DESCONTO", {}, 8, 72, 60);
    DBEdit7 = Campo(this, GroupBox2, "DBEdit7", ds, "VALOR_DESCONTO", {}, 70, 72, 90);
    Label8 = Make<TLabel>(this, QStringLiteral("Label8"), GroupBox2);
    Label8->SetCaption(QStringLiteral("Acréscimo"));
    Label8->SetBounds(166, 58, 80, 13);
    DBEdit8 = Campo(this, GroupBox2, "DBEdit8", ds, "PERCENTUAL_ACRESCIMO", {}, 166, 72, 50);
    DBEdit9 = Campo(this, GroupBox2, "DBEdit9", ds, "VALOR_ACRESCIMO", {}, 218, 72, 76);
    Label10 = Make<TLabel>(this, QStringLiteral("Label10"), GroupBox2);
    Label10->SetCaption(QStringLiteral("Custo Médio Unitário"));
    Label10->SetBounds(8, 116, 140, 13);
    DBEdit10 = Make<TDBEdit>(this, QStringLiteral("DBEdit10"), GroupBox2);
    DBEdit10->SetDataSource(ds);
    DBEdit10->SetDataField(QStringLiteral("VALOR_UNITARIO"));
    DBEdit10->SetBounds(150, 113, 120, 21);
    // The cost is a result: Valor_Unitario writes it, and a typed value would be overwritten by
    // the next recalculation.
    DBEdit10->SetReadOnly(true);

    // "Tributação": CFOP, NCM and the tax pages
    GroupBox4 = Make<TGroupBox>(this, QStringLiteral("GroupBox4"), TabSheet1);
    GroupBox4->SetCaption(QStringLiteral("Tributação"));
    GroupBox4->SetBounds(304, 112, 586, 330);
    DBEdit22 = Campo(this, GroupBox4, "DBEdit22", ds, "CFOP", QStringLiteral("CFOP"), 8, 30, 60);
    b_cfop = Make<TSpeedButton>(this, QStringLiteral("b_cfop"), GroupBox4);
    b_cfop->SetCaption(QStringLiteral("..."));
    b_cfop->SetBounds(70, 30, 21, 21);
    DBText5 = Make<TDBText>(this, QStringLiteral("DBText5"), GroupBox4);
    DBText5->SetDataSource(ds);
    DBText5->SetDataField(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"));
    DBText5->SetBounds(96, 34, 300, 17);
    DBEdit24 = Campo(this, GroupBox4, "DBEdit24", ds, "NCM_ITEM", QStringLiteral("NCM"), 420, 30, 90);
    PageControl2 = Make<TPageControl>(this, QStringLiteral("PageControl2"), GroupBox4);
    PageControl2->SetBounds(4, 60, 578, 260);
    TabSheet3 = Pagina(this, PageControl2, "TabSheet3", QStringLiteral("ICMS"));
    TabSheet4 = Pagina(this, PageControl2, "TabSheet4", QStringLiteral("ICMS ST"));
    TabSheet5 = Pagina(this, PageControl2, "TabSheet5", QStringLiteral("IPI"));
    TabSheet6 = Pagina(this, PageControl2, "TabSheet6", QStringLiteral("PIS/COFINS"));
    TabSheet7 = Pagina(this, PageControl2, "TabSheet7", QStringLiteral("ISS"));
    TabIVA = Pagina(this, PageControl2, "TabIVA", QStringLiteral("IVA"));
    tbDifal = Pagina(this, PageControl2, "tbDifal", QStringLiteral("DIFAL"));
    chkBaseIcmsPauta = Make<TCheckBox>(this, QStringLiteral("chkBaseIcmsPauta"), TabSheet3);
    chkBaseIcmsPauta->SetCaption(QStringLiteral("Base ICMS Calculada com Pauta"));
    chkBaseIcmsPauta->SetBounds(8, 8, 220, 17);
    chkBaseIcmsStPauta = Make<TCheckBox>(this, QStringLiteral("chkBaseIcmsStPauta"), TabSheet4);
    chkBaseIcmsStPauta->SetCaption(QStringLiteral("Base ICMS ST Calculada com Pauta"));
    chkBaseIcmsStPauta->SetBounds(8, 8, 220, 17);
    PageControl2->SetActivePage(TabSheet3);
    CriaLotes();
    CriaRateio();
    PageControl1->SetActivePage(TabSheet1);
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };

    // handlers
    // while a refused exit moves the focus to the field to fix, the exits
    // that move runs check nothing again
    auto saida = [this](TWinControl *c, void (TF_NotasEntradaDetalheItem::*h)(TObject *)) { Saida(c, h); };
    saida(DBEdit1, &TF_NotasEntradaDetalheItem::DBEdit1Exit);
    saida(Edit1, &TF_NotasEntradaDetalheItem::Edit1Exit);
    saida(DBEdit11, &TF_NotasEntradaDetalheItem::DBEdit11Exit);
    saida(DBEdit13, &TF_NotasEntradaDetalheItem::DBEdit13Exit);
    saida(DBLookupComboBox1, &TF_NotasEntradaDetalheItem::DBEdit13Exit);
    saida(DBEdit2, &TF_NotasEntradaDetalheItem::DBEdit2Exit);
    saida(DBLookupComboBox2, &TF_NotasEntradaDetalheItem::DBLookupComboBox2Exit);
    saida(edtNotaRemessa, &TF_NotasEntradaDetalheItem::edtNotaRemessaExit);
    // Price, discount percentage and discount value share one exit, since a change in any of them
    // alters the item's total and then its cost.
    saida(DBEdit3, &TF_NotasEntradaDetalheItem::DBEdit3Exit);
    saida(DBEdit12, &TF_NotasEntradaDetalheItem::DBEdit3Exit);
    saida(DBEdit17, &TF_NotasEntradaDetalheItem::DBEdit3Exit);
    saida(DBEdit14, &TF_NotasEntradaDetalheItem::DBEdit14Exit);
    saida(DBEdit15, &TF_NotasEntradaDetalheItem::DBEdit15Exit);
    saida(DBEdit16, &TF_NotasEntradaDetalheItem::DBEdit15Exit);
    // Stock discount and surcharge enter the unit cost alone, so their exit leaves the invoice
    // amounts as they are.
    for (TDBEdit *e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9}) saida(e, &TF_NotasEntradaDetalheItem::DBEdit6Exit);
    // F3 opens the lookup of the edit while its button is enabled
    auto f3 = &TF_NotasEntradaDetalheItem::TeclaF3;
    f3(DBEdit1, b_fornecedor);
    f3(DBEdit11, b_almoxarifado);
    f3(edtNotaRemessa, btnNotaRemessa);
    b_fornecedor->OnClick = [this](TObject *s) { b_fornecedorClick(s); };
    b_almoxarifado->OnClick = [this](TObject *s) { b_almoxarifadoClick(s); };
    btnNotaRemessa->OnClick = [this](TObject *s) { btnNotaRemessaClick(s); };
    CheckBox1->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    // These boxes write their column and recalculate at the click, without waiting for the focus
    // to leave.
    for (TDBCheckBox *c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST})
        c->OnClick = [this](TObject *s) { CreditoClick(s); };
    // Comes before the spacing and the loop below, which both work on the controls that exist when
    // they run.
    CriaTributos();
    notasentrada::EspacaColunas(this);
    // what the user types or chooses in the editor (the grids' rows count apart)
    for (int k = 0; k < ComponentCount(); ++k) {
        // An edit that already has an OnChange handler is left alone, so that handler is not
        // replaced.
        if (auto *e = dynamic_cast<TCustomEdit *>(Components(k)); e && !e->OnChange) {
            e->OnChange = [this](TObject *) { digitou_ = true; };
        } else if (auto *l = dynamic_cast<TDBLookupComboBox *>(Components(k))) {
            // The earlier handler is copied into the lambda and still runs after the flag is set.
            // Closing the list counts as a change even if the same unit is chosen again.
            l->OnCloseUp = [this, antes = l->OnCloseUp](TObject *s) {
                digitou_ = true;
                if (antes) antes(s);
            };
        }
    }
}

// Wraps an exit handler with two guards: nothing runs while Foca is moving the focus, and the
// handlers listed here run just when the value differs from the last one checked. The other
// handlers recalculate on each exit.
void TF_NotasEntradaDetalheItem::Saida(TWinControl *c, void (TF_NotasEntradaDetalheItem::*h)(TObject *)) {
    // the exits that refuse a value (a message and the focus held)
    using Saida = void (TF_NotasEntradaDetalheItem::*)(TObject *);
    const Saida verificacoes[] = {
        &TF_NotasEntradaDetalheItem::DBEdit22Exit, &TF_NotasEntradaDetalheItem::DBEdit23Exit,
        &TF_NotasEntradaDetalheItem::DBEdit38Exit, &TF_NotasEntradaDetalheItem::DBEdit51Exit,
        &TF_NotasEntradaDetalheItem::DBEdit49Exit, &TF_NotasEntradaDetalheItem::DBEdit50Exit,
        &TF_NotasEntradaDetalheItem::DBEditRubroExit, &TF_NotasEntradaDetalheItem::Edit1Exit,
        &TF_NotasEntradaDetalheItem::DBEdit11Exit, &TF_NotasEntradaDetalheItem::DBEdit2Exit,
        &TF_NotasEntradaDetalheItem::edtNotaRemessaExit};
    const bool verifica = std::find(std::begin(verificacoes), std::end(verificacoes), h) != std::end(verificacoes);
    // Remembered so that MarcaVerificados can record the values shown when the form opens.
    if (verifica) saidas_.push_back(c);
    c->OnExit = [this, c, h, verifica](TObject *s) {
        if (focando_) return;
        // a value is checked once: leaving the control again with the value
        // it was checked (or shown) with checks nothing; the save checks
        // what it must
        const std::optional<QString> v = verifica ? ValorControle(c) : std::nullopt;
        if (v) {
            const auto it = verificados_.find(c);
            if (it != verificados_.end() && it->second == *v) return;
            // Recorded before the handler runs, so a refused value does not trap the user: leaving
            // again with the same text passes. An unknown warehouse 7 is recorded as "7" and then
            // cleared by DBEdit11Exit; the next exit sees an empty value, runs the handler and
            // returns at its null test.
            verificados_[c] = *v;
        }
        (this->*h)(s);
    };
}

// The text to compare for "checked once": the field's value for bound controls, the typed text for
// a plain edit, and nothing for other kinds of control.
std::optional<QString> TF_NotasEntradaDetalheItem::ValorControle(TWinControl *c) const {
    data::TField *f = nullptr;
    if (auto *e = dynamic_cast<TDBEdit *>(c))
        f = e->Field();
    else if (auto *l = dynamic_cast<TDBLookupComboBox *>(c))
        f = l->Field();
    else if (auto *t = dynamic_cast<TEdit *>(c))
        return t->Text();
    else
        return std::nullopt;
    if (!f) return std::nullopt;
    // Null and empty text compare as equal, so clearing an already empty field does not count as a
    // new value.
    return f->IsNull() ? QString() : f->AsString();
}

// Takes the values on show as already checked, so tabbing through an untouched item raises no
// message. FormShow calls it after the last field has been filled.
void TF_NotasEntradaDetalheItem::MarcaVerificados() {
    verificados_.clear();
    for (TWinControl *c : saidas_)
        if (const std::optional<QString> v = ValorControle(c)) verificados_[c] = *v;
}

void TF_NotasEntradaDetalheItem::TeclaF3(TWinControl *e, TSpeedButton *b) {
    e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
        // Key 114 is F3. The button's state is tested at the key press, so disabling the button
        // also turns off the shortcut.
        if (Key == 114 && b->Enabled()) b->Click();
    };
}

// Takes things down from the outside in: controls let go of their data sources, the sources are
// deleted, then the queries and update objects. The controls are owned by the form and die later,
// in the base destructor, so a link left in place would point to freed memory.
TF_NotasEntradaDetalheItem::~TF_NotasEntradaDetalheItem() {
    lkpcb_Dief->SetListSource(nullptr);
    DBLCBFormatoICMSST->SetListSource(nullptr);
    delete dsDief;
    delete DS_FormatoICMSSTRetido;
    for (data::TQuery *q : {qryDief, Q_BaseCreditoCFOP, Q_FormatoICMSSTRetido, Q_TiposIcms}) delete q;
    delete F_NotasEntradaDetalheItemObjetoCustoDetalhe;
    DBGrid1->SetDataSource(nullptr);
    delete DS_Objeto_Custo_Empenho;
    delete DS_Total_Custo;
    delete Q_Objeto_Custo_Empenho;
    delete Q_Total_Custo;
    delete UPD_Objeto_Custo_Empenho;
    DBGrid2->SetDataSource(nullptr);
    DBTextTotalLote->SetDataSource(nullptr);
    delete DS_LoteValidade;
    delete DS_TotalLote;
    delete Q_LoteValidade;
    delete Q_TotalLote;
    delete Upd_LoteValidade;
    DBLookupComboBox1->SetListSource(nullptr);
    DBLookupComboBox2->SetListSource(nullptr);
    delete DS_Unidade;
    delete DS_UndEquivalente;
    for (data::TQuery *q : {Q_Unidade, Q_UndEquivalente, Q_Bloqueado, Q_NF_Item, Q_NF_Complementar, Q_NF_Origem})
        delete q;
}

// The invoice header is the current row of the list's query, so that query must stay on the
// invoice while this form is open.
data::TQuery *TF_NotasEntradaDetalheItem::Cabecalho() const {
    return Nota->Lista->Q_Nota_Entrada;
}

// Reads one column of a table by key and remembers the answer for the current invoice, including
// an empty one. A change made in the table meanwhile is seen after EsqueceNota.
QVariant TF_NotasEntradaDetalheItem::Tabela(const QString &tabela, const QString &coluna, const QString &chave,
                                            const QVariant &valor) {
    // The key joins table, column, key column and value. Null gets its own mark, so it does not
    // share an entry with an empty string.
    const QString k = tabela + QLatin1Char('|') + coluna + QLatin1Char('|') + chave + QLatin1Char('|') +
                      (valor.isNull() ? QStringLiteral("<null>") : valor.toString());
    const auto it = daNota_.constFind(k);
    if (it != daNota_.cend()) return *it;
    const QVariant v = BuscaCampo(tabela, coluna, chave, {}, valor);
    daNota_.insert(k, v);
    return v;
}

QVariant TF_NotasEntradaDetalheItem::Configuracao(const QString &coluna) {
    // The prefix keeps settings apart from table entries and from the "<cadeia>" entries of
    // Valor_Unitario, as the three share one map.
    const QString k = QStringLiteral("<config>|") + coluna;
    const auto it = daNota_.constFind(k);
    if (it != daNota_.cend()) return *it;
    const QVariant v = LeConfiguracao(coluna);
    daNota_.insert(k, v);
    return v;
}

// Drops what was remembered for an invoice. notaLida_ goes back to an invalid value, so the caller
// sets it again afterwards.
void TF_NotasEntradaDetalheItem::EsqueceNota() {
    daNota_.clear();
    notaLida_ = QVariant();
    somaDescontos_.reset();
}

// False as well when there is no table or it is closed, so handlers can ask before touching the
// row.
bool TF_NotasEntradaDetalheItem::EmEdicao() const {
    return MainTable && MainTable->Active() && basecomum::EmEdicao(MainTable);
}

Currency TF_NotasEntradaDetalheItem::Redonda(Currency VR, int casasDecimais) {
    return valoresitem::Redonda(VR, casasDecimais);
}

Currency TF_NotasEntradaDetalheItem::RedondaValores(Currency Vr, int Casas) {
    return valoresitem::RedondaValores(Vr, Casas);
}

// Reloads both unit lists for the item's material. It has to run again after each change of
// CODIGO_MATERIAL, as DBEdit1Exit and Edit1Exit do, or the combos would offer the units of the
// previous material. A null material matches nothing and leaves the lists empty.
void TF_NotasEntradaDetalheItem::AbreUnidades() {
    const QVariant material = F(Item(), "CODIGO_MATERIAL").Value();
    Q_Unidade->Close();
    Q_Unidade->ParamByName(QStringLiteral("material")).SetValue(material);
    Q_Unidade->Open();
    Q_UndEquivalente->Close();
    Q_UndEquivalente->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(material);
    Q_UndEquivalente->Open();
}

// Closes the gap left when the remittance panel is hidden. With the bounds of the constructor, x
// starts at 4 + 110 + 2 = 116: with a remittance its panel goes there and the next one to 116 +
// 120 + 2 = 238; without it the next one takes 116.
void TF_NotasEntradaDetalheItem::PosicionaPaineisMaterial() {
    const bool remessa = Nota->vRealizaApontamentoRetornoNotaRemessa == 1;
    pnlNotaSaida->SetVisible(remessa);
    int x = pnlCodigoMaterial->Left() + pnlCodigoMaterial->Width() + 2;
    if (remessa) {
        pnlNotaSaida->SetLeft(x);
        x += pnlNotaSaida->Width() + 2;
    }
    pnlFabricante->SetLeft(x);
}

// Prepares the form for the current item. The order matters: cached reads are renewed first,
// visibility is settled before the base class picks the focus, and the snapshots for "nothing
// changed" are taken last, once the defaults and recalculations have been written.
void TF_NotasEntradaDetalheItem::FormShow(TObject *Sender) {
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    const bool inserindo = i->State() == data::TDataSetState::dsInsert;
    // The cache holds while items of the same invoice are opened one after another and is dropped
    // when the invoice key differs.
    if (F(n, "SEQUENCIAL_NOTA_ENTRADA").Value() != notaLida_) {
        EsqueceNota();
        notaLida_ = F(n, "SEQUENCIAL_NOTA_ENTRADA").Value();
    }
    // 1-4: the "Entrada" page, the material and warehouse by the purchase-grid setting
    TabSheet1->SetEnabled(true);
    PageControl1->SetActivePage(TabSheet1);
    DBEdit1->SetEnabled(true);
    // The warehouse of an existing item is locked here, together with its lookup button, which
    // also stops F3.
    if (!inserindo) {
        DBEdit11->SetEnabled(false);
        b_almoxarifado->SetEnabled(false);
        DBEdit11->SetColor(clMenu);
    }
    const bool caixas = [&] {
        const QVariant v = Tabela(QStringLiteral("VORNA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                  QStringLiteral("UTILIZA_QUANTIDADE_CAIXA"), QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"),
                                  F(n, "SEQUENCIAL_CATEGORIA_ENTRADA").Value());
        // Just the value 1 turns the boxes quantity on; a missing category or a null leaves it
        // off.
        return v.isValid() && !v.isNull() && v.toInt() == 1;
    }();
    // 16 comes first here: the first field depends on the boxes edit showing
    Label19->SetVisible(caixas);
    DBEdit19->SetVisible(caixas);
    // A setting that is null or not a number reads as 0 and so takes the first branch.
    if (Configuracao(QStringLiteral("COMPRA_GRADE")).toInt() != 1) {
        DBEdit1->SetEnabled(true);
        b_fornecedor->SetEnabled(true);
        DBEdit1->SetColor(clWindow);
        FirstTabField = caixas ? static_cast<TWinControl *>(DBEdit19) : DBEdit13;
    } else if (!inserindo) {
        DBEdit1->SetEnabled(false);
        b_fornecedor->SetEnabled(false);
        DBEdit1->SetColor(clMenu);
        FirstTabField = DBEdit11;
    }
    // 5: the origin state's rate computed from the DIFAL
    if (F(i, "ALIQUOTA_ESTADO_ORIGEM").IsNull() && Valor(i, "ALIQUOTAESTADOORIGEM") > Currency()) {
        if (!basecomum::EmEdicao(i)) i->Edit();
        F(i, "ALIQUOTA_ESTADO_ORIGEM").SetAsCurrency(Valor(i, "ALIQUOTAESTADOORIGEM"));
    }
    // 6: the old/new pairs start from this item
    valor_total_Old = valor_total_New = Valor(i, "VALOR_MERCADORIA");
    desconto_Old = desconto_New = Valor(i, "PERCENTUAL_DESCONTO_ITEM");
    qtde_caixas_Old = qtde_caixas_New = Valor(i, "QUANTIDADE_CAIXA");
    base_Old = base_New = Valor(i, "BASE_CALCULO_ICMS");
    aliq_Old = aliq_New = Valor(i, "ICMS");
    aliq_red_Old = aliq_red_New = Valor(i, "REDUCAO_ICMS");
    sit_trib_Old = sit_trib_New = F(i, "CODIGO_SITUACAO_TRIBUTARIA").AsString();
    sitTribIPIOld = sitTribIPINew = F(i, "SITUACAO_TRIBUTARIA_IPI").AsString();
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = F(i, "SITUACAO_TRIBUTARIA_PIS").AsString();
    aliq_Desoneracao_Old = aliq_Desoneracao_New = Valor(i, "ALIQUOTA_DESONERACAO");
    aliq_estado_origem_old = aliq_estado_origem_new = Valor(i, "ALIQUOTA_ESTADO_ORIGEM");
    aliq_icms_interno_old = aliq_icms_interno_new = Valor(i, "ALIQUOTA_ICMS_INTERNO");
    // 7, 8: the ICMS tax type and the recalculation of the tax pages
    V_CodigoTipoTributacao = -1;
    if (!sit_trib_Old.trimmed().isEmpty()) {
        const QVariant t = Tabela(QStringLiteral("VORNA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                                  QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), sit_trib_Old);
        V_CodigoTipoTributacao = t.isValid() && !t.isNull() ? t.toInt() : -1;
    }
    // The tax rules are held in function members that may be unset, so each is tested before it is
    // called.
    if (HabilitaIcmsDestacado) HabilitaIcmsDestacado();
    if (!inserindo && verifica_situacao) verifica_situacao();
    // 9: the base show focuses the first field
    TF_DetailGrid2::FormShow(Sender);
    // 10, 11: use, unit lists and the purchase quantity as shown
    if (F(i, "UTILIZACAO").AsString().trimmed().isEmpty()) {
        if (!basecomum::EmEdicao(i)) i->Edit();
        F(i, "UTILIZACAO").SetAsString(QStringLiteral("C"));
    }
    AbreUnidades();
    // Rounded to four places just as DBEdit13Exit rounds the current quantity, so an untouched
    // quantity compares equal.
    Qtde_Old = Redonda(Valor(i, "QUANTIDADE_CONVERSAO"), 4).ToDouble();
    // Zero means no conversion has been made since the show; DBEdit13Exit fills it.
    Qtde_Conv = 0;
    // 12: the split's lines and totals are read as its tab is shown; its state
    Q_Objeto_Custo_Empenho->Close();
    Q_Total_Custo->Close();
    ValorAntigo = Currency();
    LoteValidadeCompra = 0;
    // 13: the split tab by the category or direct application
    const QVariant objeto = Tabela(QStringLiteral("VORNA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                   QStringLiteral("OBJETO_CUSTO_ITEM_NOTA_ENTRADA"),
                                   QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"), F(n, "SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    const bool direta = Valor(i, "APLICACAO_DIRETA") == Currency::FromUnits(1);
    // 17 first: the box's click shows the tab by the box alone
    CheckBox1->SetChecked(direta);
    // A category value other than 0 shows the tab, while FormClose demands a complete split for
    // the value 1 or a ticked box. A category with 2 therefore shows the tab without that demand.
    TabSheet2->SetTabVisible((objeto.isValid() && !objeto.isNull() && objeto.toInt() != 0) || direta);
    // 14: the batch tab
    const bool lotes = UsaLotes();
    TabLoteValidade->SetTabVisible(lotes);
    colunaLote_ = DBGrid2->SelectedIndex();
    Q_LoteValidade->Close();
    Q_TotalLote->Close();
    // the batches and their total are read as their tab is shown, and the
    // total again by the close's and the post's checks
    // 15: batch state
    ClickAdiciona = false;
    // 18: an invoice received by transfer ("R") is looked at, not changed
    const bool origemR = F(n, "ORIGEM").AsString() == QLatin1String("R");
    Panel1->SetEnabled(!origemR);
    TabSheet1->SetEnabled(!origemR);
    TabSheet2->SetEnabled(!origemR);
    // Handled apart from the pages: the batch page itself stays enabled for these invoices, so its
    // contents can still be looked at.
    b_ModificaLote->SetEnabled(!origemR);
    // 20: the batch update statement by origin
    MontaAtualizacaoLote(origemR);
    // 19: the unified chart
    plano_contas_unificado = Configuracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    // Column 2 is the third one, as the index starts at 0. Its title is set in both cases because
    // the form may be shown again under another setting.
    DBGrid1->Columns()->Items(2)->Title()->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                   : QStringLiteral("Empenho"));
    // 21, 25: the tax pages by the company's country
    data::TQuery *config = Nota->Lista->Q_ConfigVorna;
    if (!config->Active()) config->Open();
    // With no configuration row the test is false and the usual tax pages are shown.
    const bool paraguai =
        !config->IsEmpty() &&
        config->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsString().trimmed() == QLatin1String("5860");
    // 22: the item's identity and quantities are not changed here
    HabilitaControles(GroupBox3, false);
    HabilitaControles(Panel1, false);
    HabilitaControles(Panel5, false);
    // 23, 24: release boxes, desoneration and the tax-situation exits
    if (PreparaLiberacoes) PreparaLiberacoes();
    if (SaidasSituacao) SaidasSituacao();
    // 25
    for (TControl *c : std::initializer_list<TControl *>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, Label6, DBEdit6,
                                                         DBEdit7, Label8, DBEdit8, DBEdit9})
        c->SetVisible(!paraguai);
    // With the boxes and edits above it hidden, the cost line moves to the top and the group
    // shrinks from 166 to 45. Both sets of numbers are applied on each show, so the layout also
    // goes back.
    Label10->SetTop(paraguai ? 19 : 116);
    DBEdit10->SetTop(paraguai ? 15 : 113);
    GroupBox2->SetHeight(paraguai ? 45 : 166);
    for (TTabSheet *t : {TabSheet3, TabSheet4, TabSheet5, TabSheet6, TabSheet7}) t->SetTabVisible(!paraguai);
    TabIVA->SetTabVisible(paraguai);
    // The page chosen is one of those just made visible; the previously active page may have been
    // hidden above.
    PageControl2->SetActivePage(paraguai ? TabIVA : TabSheet3);
    // 26: DIFAL tab, highlighted ICMS, the material's panels
    if (HabilitaAbaDifal) HabilitaAbaDifal();
    if (AtualizaIcmsDestacado) AtualizaIcmsDestacado();
    PosicionaPaineisMaterial();
    // These two edits are not bound, so without this they would keep the text of the item shown
    // before.
    Edit1->SetText(F(i, "CODIGO_MATERIAL_FORNECEDOR").AsString());
    edtNotaRemessa->SetText(F(i, "NOTA_REMESSA").AsString());
    // 27: the list-price boxes only where the header asks for an occurrence report
    const bool boletim = Valor(Nota->MainTable ? Nota->MainTable : n, "SOLICITAR_BOLETIM_OCORRENCIA") ==
                         Currency::FromUnits(1);
    chkBaseIcmsPauta->SetVisible(boletim);
    chkBaseIcmsStPauta->SetVisible(boletim);
    // Taken after the callbacks have run, so boxes ticked by the rules above are part of the
    // starting picture and do not count as a change.
    mostrado_ = Retrato();
    MarcaVerificados();
    // Reset last, because filling the edits above can raise their OnChange and set the flag.
    digitou_ = false;
}

// One "1" or "0" for each bound box in component order. Two snapshots are comparable because the
// order stays the same while no component is added or removed between them.
QStringList TF_NotasEntradaDetalheItem::Retrato() const {
    // the item's check boxes as they stand (a click of the user, or of the
    // rules that his typing ran)
    QStringList r;
    for (int k = 0; k < ComponentCount(); ++k)
        if (auto *c = dynamic_cast<TDBCheckBox *>(Components(k))) r << (c->Checked() ? QStringLiteral("1") : QStringLiteral("0"));
    return r;
}

// Decides in steps: the split and the batches can each veto the close through caNone, then an
// untouched edit is cancelled, and the base class handles what remains. The vetoes come first, so
// an incomplete split keeps the form open even when nothing was typed.
void TF_NotasEntradaDetalheItem::FormClose(TObject *Sender, TCloseAction &Action) {
    const QVariant objeto = Tabela(QStringLiteral("VORNA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                   QStringLiteral("OBJETO_CUSTO_ITEM_NOTA_ENTRADA"),
                                   QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"),
                                   F(Cabecalho(), "SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    // The split must be complete when the category says 1 or when direct application is ticked.
    const bool rateio = (objeto.isValid() && !objeto.isNull() && objeto.toInt() == 1) || CheckBox1->Checked();
    if (rateio && !Verifica_Rateio()) {
        Action = caNone;
        return;
    }
    // FechaLotes is called just when the item uses batches, so other items close without it.
    if (UsaLotes() && !FechaLotes()) {
        Action = caNone;
        return;
    }
    // nothing typed, chosen nor ticked since the show: nothing to save and
    // nothing to ask; what the show and the exits worked out goes too
    if (MainTable && basecomum::EmEdicao(MainTable) && !digitou_ && Retrato() == mostrado_)
        basecomum::CancelaEdicao(MainTable);
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_NotasEntradaDetalheItem::B_GravaClick(TObject *Sender) {
    // A refusal inside leaves by an exception, so Close is not reached and the form stays open on
    // the field to fix.
    GravaVirtual();
    Close();
}

// Saves in a fixed order: the check that can refuse, the recalculations, then the post. A refusal
// therefore happens before this method has written anything to the row.
void TF_NotasEntradaDetalheItem::GravaVirtual() {
    // the CFOP is checked on saving as on leaving its edit
    const QString recusa = RecusaCfop();
    // An empty text means the CFOP is accepted; otherwise the text is the message to show.
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtError, {mbOK});
        // The edit sits on this page, and a control on a hidden page cannot take the focus, so the
        // page changes first.
        PageControl1->SetActivePage(TabSheet1);
        Foca(DBEdit22);
        data::Abort();
    }
    // Worked out again although the exits do it too, since a save can arrive without the focus
    // having left the last edit. The sender is not used, so null will do.
    Valor_Total(nullptr);
    Valor_Unitario(nullptr);
    Grava();
    // The remembered sum of discounts no longer holds once this item has been stored.
    somaDescontos_.reset();
    // the invoice editor saves the invoice and rebuilds its tax rows
    Nota->v_ConfirmaAlteracao = true;
}

// ---------------------------------------------------------------- values

void TF_NotasEntradaDetalheItem::Valor_Unitario_Item(TObject *) {
    data::TQuery *i = Item();
    const auto preco = valoresitem::ValorUnitarioItem(Valor(i, "VALOR_MERCADORIA"), Unitario(i, "VALOR_UNITARIO_ITEM"),
                                                      Valor(i, "VALOR_DESCONTO_ITEM"),
                                                      Valor(i, "PERCENTUAL_DESCONTO_ITEM"),
                                                      Valor(i, "QUANTIDADE_CONVERSAO"));
    if (!preco) return;
    if (!basecomum::EmEdicao(i)) i->Edit();
    // Stored as text to keep all ten places, as an amount would cut the price to four; Unitario
    // reads this text back.
    F(i, "VALOR_UNITARIO_ITEM").SetValue(preco->ToText());
}

// The opposite direction of Valor_Unitario_Item: the goods value follows from quantity, price and
// discounts. No result leaves VALOR_MERCADORIA alone.
void TF_NotasEntradaDetalheItem::Valor_Total_Item(TObject *) {
    data::TQuery *i = Item();
    const auto valor = valoresitem::ValorTotalItem(Valor(i, "QUANTIDADE_CONVERSAO"), Unitario(i, "VALOR_UNITARIO_ITEM"),
                                                   Valor(i, "PERCENTUAL_DESCONTO_ITEM"),
                                                   Valor(i, "VALOR_DESCONTO_ITEM"));
    if (!valor) return;
    if (!basecomum::EmEdicao(i)) i->Edit();
    F(i, "VALOR_MERCADORIA").SetAsCurrency(*valor);
}

// Adds goods, IPI and ICMS ST: 100.00 + 5.00 + 12.00 gives 117.00. A null part counts as zero, and
// VALOR_FRETE is not in this sum.
void TF_NotasEntradaDetalheItem::Valor_Total(TObject *) {
    data::TQuery *i = Item();
    if (!basecomum::EmEdicao(i)) i->Edit();
    F(i, "VALOR_TOTAL").SetAsCurrency(Valor(i, "VALOR_MERCADORIA") + Valor(i, "VALOR_IPI") + Valor(i, "VALOR_ICMS_ST"));
}

// Copies into a plain structure what the cost rule needs from a row, either the edited item or a
// line read by Q_NF_Item. Columns a row lacks come out as zero, so a misspelt name here raises no
// error but changes the cost.
valoresitem::LinhaCusto TF_NotasEntradaDetalheItem::LinhaDe(data::TDataSet *R) const {
    valoresitem::LinhaCusto l;
    l.quantidadeUnd = Valor(R, "QUANTIDADE_UND");
    l.valorMercadoria = Valor(R, "VALOR_MERCADORIA");
    l.valorIpi = Valor(R, "VALOR_IPI");
    l.valorIcmsSt = Valor(R, "VALOR_ICMS_ST");
    l.totalProdutosNota = Valor(R, "TOTAL_PRODUTOS_NOTA");
    l.descontosNota = Valor(R, "DESCONTOS_NOTA");
    l.despesasNota = Valor(R, "DESPESAS_ACESSORIAS_NOTA");
    l.freteNota = Valor(R, "FRETE_NOTA");
    l.percentualDesconto = Valor(R, "PERCENTUAL_DESCONTO");
    l.valorDesconto = Valor(R, "VALOR_DESCONTO");
    l.percentualAcrescimo = Valor(R, "PERCENTUAL_ACRESCIMO");
    l.valorAcrescimo = Valor(R, "VALOR_ACRESCIMO");
    l.ipi = Valor(R, "IPI");
    l.icms = Valor(R, "ICMS");
    l.reducaoIcms = Valor(R, "REDUCAO_ICMS");
    l.valorPisNfe = Valor(R, "VALOR_PIS_NFE");
    l.valorCofinsNfe = Valor(R, "VALOR_COFINS_NFE");
    // A credit counts when its column is exactly 1; null, zero and other values mean no credit.
    const Currency um = Currency::FromUnits(1);
    l.creditaIpi = Valor(R, "CREDITA_IPI") == um;
    l.creditaIcms = Valor(R, "CREDITA_ICMS") == um;
    l.creditaPis = Valor(R, "CREDITA_PIS") == um;
    l.creditaCofins = Valor(R, "CREDITA_COFINS") == um;
    l.creditaDifal = Valor(R, "CREDITA_DIFERENCIAL_ALIQUOTA") == um;
    l.valorDiferencialAliquota = Valor(R, "VALOR_DIFERENCIAL_ALIQUOTA");
    return l;
}

// Works out the unit cost from this item and from the lines of the same material on the invoices
// chained to it as origin or complement. It prepares the starting point and three readers, and
// valoresitem::CustoDaCadeia walks the chain with them. Outside an edit it does nothing, so a mere
// look at the item never changes its cost.
void TF_NotasEntradaDetalheItem::Valor_Unitario(TObject *) {
    if (!EmEdicao()) return;
    data::TQuery *i = Item();
    data::TQuery *n = Cabecalho();
    valoresitem::NotaCadeia propria;
    propria.chave = F(n, "SEQUENCIAL_NOTA_ENTRADA").AsLargeInt();
    propria.empresa = F(n, "CODIGO_EMPRESA").AsLargeInt();
    const QVariant dev = Tabela(QStringLiteral("VORNA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DEVOLUCAO"),
                                QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA"), F(n, "SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    propria.devolucao = dev.isValid() && !dev.isNull() ? dev.toInt() : 0;
    // The party follows the same rule as the chain queries: the client when devolucao is not 0,
    // the supplier otherwise. If the two differed, no linked invoice would match.
    propria.parte = propria.devolucao != 0 ? F(n, "CODIGO_CLIENTE").AsLargeInt() : F(n, "CODIGO_FORNECEDOR").AsLargeInt();
    // the edited row takes the header's company and totals first
    F(i, "CODIGO_EMPRESA").SetValue(F(n, "CODIGO_EMPRESA").Value());
    F(i, "TOTAL_PRODUTOS_NOTA").SetAsCurrency(Valor(n, "TOTAL_PRODUTOS"));
    F(i, "DESCONTOS_NOTA").SetAsCurrency(Valor(n, "DESCONTOS"));
    F(i, "DESPESAS_ACESSORIAS_NOTA").SetAsCurrency(Valor(n, "DESPESAS_ACESSORIAS"));
    F(i, "FRETE_NOTA").SetAsCurrency(Valor(n, "FRETE"));
    // Runs before LinhaDe takes VALOR_DIFERENCIAL_ALIQUOTA from the row.
    if (Valor(i, "CREDITA_DIFERENCIAL_ALIQUOTA") == Currency::FromUnits(1) && AtualizaDiferencialAliquota)
        AtualizaDiferencialAliquota();
    // Reads one step of the chain from the server. No row means the chain ends there. The query is
    // closed on both ways out, and the values are copied before it closes.
    auto passoLido = [](data::TQuery *q, const valoresitem::NotaCadeia &de) -> std::optional<valoresitem::NotaCadeia> {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(QVariant::fromValue(de.chave));
        q->ParamByName(QStringLiteral("empresa")).SetValue(QVariant::fromValue(de.empresa));
        q->ParamByName(QStringLiteral("devolucao")).SetValue(de.devolucao);
        q->ParamByName(QStringLiteral("cli_for")).SetValue(QVariant::fromValue(de.parte));
        q->Open();
        if (q->IsEmpty()) {
            q->Close();
            return std::nullopt;
        }
        valoresitem::NotaCadeia p;
        p.chave = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt();
        p.empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
        p.parte = q->FieldByName(QStringLiteral("COD_CLI_FOR")).AsLargeInt();
        p.devolucao = q->FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger();
        q->Close();
        return p;
    };
    // the chain of complements is the invoice's, whatever the item: each
    // step is read once per invoice
    auto passo = [this, &passoLido](data::TQuery *q, const valoresitem::NotaCadeia &de) -> std::optional<valoresitem::NotaCadeia> {
        // The query's name is part of the key, so the step forward and the step back from the same
        // invoice have separate entries, such as "<cadeia>|Q_NF_Origem|120|1|0|35".
        const QString k = QStringLiteral("<cadeia>|%1|%2|%3|%4|%5")
                              .arg(q->Name)
                              .arg(de.chave)
                              .arg(de.empresa)
                              .arg(de.devolucao)
                              .arg(de.parte);
        if (const auto it = daNota_.constFind(k); it != daNota_.cend()) {
            const QVariantList v = it->toList();
            // An empty list is the remembered "no further invoice", so the end of a chain is not
            // asked for again either.
            if (v.size() != 4) return std::nullopt;
            valoresitem::NotaCadeia p;
            p.chave = v[0].toLongLong();
            p.empresa = v[1].toLongLong();
            p.parte = v[2].toLongLong();
            p.devolucao = v[3].toInt();
            return p;
        }
        const auto p = passoLido(q, de);
        // The four values are read back by position above: key, company, party, devolucao. A
        // change in this order must be made in both places.
        daNota_.insert(k, p ? QVariantList{QVariant::fromValue(p->chave), QVariant::fromValue(p->empresa),
                                           QVariant::fromValue(p->parte), p->devolucao}
                            : QVariantList{});
        return p;
    };
    const QVariant material = F(i, "CODIGO_MATERIAL").Value();
    // The edited line is passed as it stands in the row, with its unsaved changes, while lines of
    // other invoices come from the database.
    const valoresitem::CustoCadeia c = valoresitem::CustoDaCadeia(
        propria, LinhaDe(i), [&](const valoresitem::NotaCadeia &d) { return passo(Q_NF_Complementar, d); },
        [&](const valoresitem::NotaCadeia &d) { return passo(Q_NF_Origem, d); },
        [&](qint64 chave) -> std::optional<valoresitem::LinhaCusto> {
            // Not cached, unlike the steps: the line depends on the material as well as on the
            // invoice.
            Q_NF_Item->Close();
            Q_NF_Item->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(QVariant::fromValue(chave));
            Q_NF_Item->ParamByName(QStringLiteral("codigo_material")).SetValue(material);
            Q_NF_Item->Open();
            std::optional<valoresitem::LinhaCusto> l;
            // Takes the first line of the material on that invoice, the one with the lowest
            // ID_ITEM_ENTRADA.
            if (!Q_NF_Item->IsEmpty()) l = LinhaDe(Q_NF_Item);
            Q_NF_Item->Close();
            return l;
        });
    // Written as text for the same reason as the unit price: the cost keeps its ten places.
    F(i, "VALOR_UNITARIO").SetValue(valoresitem::CustoUnitario(c).ToText());
}

// The order counts: the goods value is set first, because the total and the unit cost are both
// worked out from it.
void TF_NotasEntradaDetalheItem::DBEdit3Exit(TObject *Sender) {
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
}

// IPI and freight do not alter the goods value, so just the total and the cost are redone.
void TF_NotasEntradaDetalheItem::DBEdit15Exit(TObject *Sender) {
    Valor_Total(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit6Exit(TObject *Sender) {
    Valor_Unitario(Sender);
}

// Stores the box in its column and recalculates. Without an edit in progress the click changes
// nothing in the row.
void TF_NotasEntradaDetalheItem::CreditoClick(TObject *Sender) {
    if (!EmEdicao()) return;
    auto *c = dynamic_cast<TDBCheckBox *>(Sender);
    if (!c) return;
    data::TQuery *i = Item();
    // The column is written before the recalculation because LinhaDe reads the field, not the box.
    F(i, c->DataField().toLatin1().constData()).SetValue(c->Checked() ? 1 : 0);
    Valor_Unitario(Sender);
    // PIS and COFINS also carry a rate. Ticking copies the item's percentage rate and unticking
    // sets zero: with ALIQUOTA_PERCENTUAL_PIS at 1.65, ALIQUOTA_PIS becomes 1.65 or 0.
    if (c == cbPis)
        F(i, "ALIQUOTA_PIS").SetAsCurrency(c->Checked() ? Valor(i, "ALIQUOTA_PERCENTUAL_PIS") : Currency());
    else if (c == cbCofins)
        F(i, "ALIQUOTA_COFINS").SetAsCurrency(c->Checked() ? Valor(i, "ALIQUOTA_PERCENTUAL_COFINS") : Currency());
}

// ---------------------------------------------------------------- material, warehouse, units

void TF_NotasEntradaDetalheItem::Foca(TWinControl *c) {
    // the exit that moving the focus runs may move it again: once is enough
    if (focando_ || !c->CanFocus()) return;
    // While this is set, the exits wrapped by Saida return at once. It is cleared on the error
    // path as well, or no exit of the form would run again.
    focando_ = true;
    try {
        c->SetFocus();
    } catch (...) {
        focando_ = false;
        throw;
    }
    focando_ = false;
}

void TF_NotasEntradaDetalheItem::RecusaSaida(const QString &texto, TMsgDlgType tipo, TWinControl *campo,
                                             TWinControl *saindo) {
    MessageDlg(texto, tipo, {mbOK});
    // The field to fix takes the focus (a move made inside an exit stands);
    // where the focus was leaving the field, the abort stops what the leaving
    // was part of (a tab, a save that took the focus off first).
    const bool emCurso = ui::SaidaEmCurso(saindo);
    Foca(campo);
    // This may leave by an exception, so callers make their changes to the row before calling and
    // do not count on running anything after it.
    if (campo == saindo || emCurso) data::Abort();
}

// The boxes quantity comes first where the category uses it; its visibility, set by FormShow,
// tells which case applies.
void TF_NotasEntradaDetalheItem::FocaQuantidade() {
    Foca(DBEdit19->Visible() ? static_cast<TWinControl *>(DBEdit19) : DBEdit13);
}

QString TF_NotasEntradaDetalheItem::UnidadeCompra() {
    // any failure of the function leaves the unit as it was
    data::TQuery *i = Item();
    const QVariant u = LeSemErro(QStringLiteral("SELECT VORNA_MAT.F_UNIDADE_COMPRA(CAST($1 AS numeric), CAST($2 AS numeric))"),
                                 {F(Cabecalho(), "SEQUENCIAL_NOTA_ENTRADA").AsString(), F(i, "CODIGO_MATERIAL").AsString()});
    return u.isValid() && !u.isNull() ? u.toString() : F(i, "CODIGO_UNIDADE_MEDIDA").AsString();
}

// Lets the user pick a material, limited to the supplier's where the setting asks for it, and then
// runs the same steps as typing the code.
void TF_NotasEntradaDetalheItem::b_fornecedorClick(TObject *) {
    Foca(DBEdit1);
    const qint64 fornecedor = F(Cabecalho(), "CODIGO_FORNECEDOR").AsLargeInt();
    // The setting alone is not enough: without a supplier on the header the full list of materials
    // is used.
    const bool porFornecedor = LeConfiguracao(QStringLiteral("UTILIZA_MATERIAL_FORNECEDOR")).toInt() == 1 &&
                               !F(Cabecalho(), "CODIGO_FORNECEDOR").IsNull();
    // the supplier reaches the lookup's statement bound, through the session's key list
    const int chaveFornecedor = 46;
    // Emptied before the insert: the statement compares with a single-value subquery, which fails
    // if an earlier lookup left a second row under this key.
    LimpaClausulaIn(chaveFornecedor);
    if (porFornecedor) InsereClausulaIn(chaveFornecedor, QVariant::fromValue(fornecedor));
    const QString sql =
        porFornecedor
            ? QStringLiteral("SELECT M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\", MF.CODIGO_MATERIAL_FORNECEDOR "
                             "\"Código Fornecedor\" FROM VORNA_MAT.MATERIAL M LEFT JOIN VORNA_MAT.MATERIAL_FORNECEDOR MF "
                             "ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL WHERE (MF.CODIGO_FORNECEDOR = (SELECT K.NUMERO "
                             "FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 46) OR MF.CODIGO_FORNECEDOR IS NULL)")
            : QStringLiteral("SELECT M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\" FROM VORNA_MAT.MATERIAL M");
    auto *dlg = new TF_PesquisaGlobal5(this);
    // blocked materials are drawn red, the selected row white
    dlg->DBGrid1->OnDrawColumnCell = [this](TObject *, TGridDrawCell &Cell) { CorGridPesquisa(Cell); };
    QVariant codigo;
    try {
        // The 2 is the position of "Código", which is the second column in both statements.
        codigo = dlg->Open(sql, 2, 0, 0, pgWordSearch, QString());
    } catch (...) {
        delete dlg;
        throw;
    }
    delete dlg;
    // A read-only code field leaves the choice without effect instead of raising an error.
    if (codigo.isValid() && !codigo.isNull() && !F(Item(), "CODIGO_MATERIAL").ReadOnly) {
        if (!basecomum::EmEdicao(Item())) Item()->Edit();
        F(Item(), "CODIGO_MATERIAL").SetValue(codigo);
        // Setting the field from code does not run the exit, so it is called here to fill the
        // name, the units and the tax classification.
        DBEdit1Exit(DBEdit1);
    }
}

// Runs for each cell drawn, so an unselected cell costs one query. The focused selected cell
// returns first and needs none.
void TF_NotasEntradaDetalheItem::CorGridPesquisa(TGridDrawCell &Cell) {
    if (Cell.Selected && Cell.Focused) {
        Cell.TextColor = clWhite;
        return;
    }
    Q_Bloqueado->Close();
    // Cell.Value looks the column up by its title, so each statement given to this lookup must
    // have a column named "Código".
    Q_Bloqueado->ParamByName(QStringLiteral("codigo")).SetValue(Cell.Value(QStringLiteral("Código")));
    Q_Bloqueado->Open();
    if (Q_Bloqueado->FieldByName(QStringLiteral("BLOQUEADO")).AsString() == QLatin1String("B")) Cell.TextColor = clRed;
    Q_Bloqueado->Close();
}

// Fills in what follows from the material code. A blank code or an unchanged row is left alone, so
// passing through the edit does not reset units the user has chosen.
void TF_NotasEntradaDetalheItem::DBEdit1Exit(TObject *) {
    data::TQuery *i = Item();
    if (F(i, "CODIGO_MATERIAL").AsString().trimmed().isEmpty() || !RegistroAlterado(i)) return;
    const auto m = BuscaRegistro(QStringLiteral("VORNA_MAT.MATERIAL"), QStringLiteral("NOME, ID_CLASSIFICACAO_FISCAL"),
                                 QStringLiteral("CODIGO_MATERIAL"), {}, F(i, "CODIGO_MATERIAL").Value());
    if (!basecomum::EmEdicao(i)) i->Edit();
    // An unknown code is not refused here: name and classification become empty, which shows the
    // user that nothing was found.
    F(i, "NOME_MATERIAL").SetValue(m ? m->ParamByName(QStringLiteral("NOME")).AsString() : QString());
    F(i, "UNIDADE_ENTRADA").SetValue(UnidadeMaterial(F(i, "CODIGO_MATERIAL").Value()));
    F(i, "ID_CLASSIFICACAO_FISCAL").SetValue(m ? m->ParamByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).AsString()
                                              : QString());
    // Asked after the material is in the row, because UnidadeCompra sends the row's material to
    // the server. When that gives nothing, the unit already in the row stays.
    F(i, "CODIGO_UNIDADE_MEDIDA").SetValue(UnidadeCompra());
    AbreUnidades();
    // The quantity edits are on this page, so the focus is moved just while it is the one on show.
    if (PageControl1->ActivePage() == TabSheet1) FocaQuantidade();
}

// Turns the supplier's own code into the material. Where the supplier uses one code for several
// materials, the lowest CODIGO_MATERIAL is taken.
void TF_NotasEntradaDetalheItem::Edit1Exit(TObject *) {
    const QString texto = Edit1->Text();
    if (texto.trimmed().isEmpty()) return;
    data::TQuery *i = Item();
    data::TQuery q;
    q.DatabaseName = QStringLiteral("Data_Base");
    q.SQL() << QStringLiteral("SELECT M.CODIGO_MATERIAL, M.NOME, COALESCE(M.CODIGO_UNIDADE_MEDIDA, M.UNIDADE) AS UNIDADE")
            << QStringLiteral("  FROM VORNA_MAT.MATERIAL_FORNECEDOR MF")
            << QStringLiteral("  JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL")
            << QStringLiteral(" WHERE MF.CODIGO_FORNECEDOR = CAST(:fornecedor AS numeric)")
            << QStringLiteral("   AND MF.CODIGO_MATERIAL_FORNECEDOR = :codigo")
            << QStringLiteral(" ORDER BY M.CODIGO_MATERIAL LIMIT 1");
    q.ParamByName(QStringLiteral("fornecedor")).SetValue(F(Cabecalho(), "CODIGO_FORNECEDOR").Value());
    q.ParamByName(QStringLiteral("codigo")).SetAsString(texto);
    q.Open();
    if (!basecomum::EmEdicao(i)) i->Edit();
    QString unidade;
    if (!q.IsEmpty()) {
        unidade = q.FieldByName(QStringLiteral("UNIDADE")).AsString();
        // A locked material keeps its name and code; the supplier's code and the units are still
        // written.
        if (!F(i, "CODIGO_MATERIAL").ReadOnly) {
            F(i, "NOME_MATERIAL").SetValue(q.FieldByName(QStringLiteral("NOME")).Value());
            F(i, "CODIGO_MATERIAL").SetValue(q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
        }
        F(i, "CODIGO_MATERIAL_FORNECEDOR").SetAsString(texto);
        FocaQuantidade();
    } else {
        // With an unknown code the material in the row stays, so the stock unit comes from that
        // material.
        unidade = UnidadeMaterial(F(i, "CODIGO_MATERIAL").Value());
    }
    // Kept before the query closes, as the message at the end needs the answer. The refusal comes
    // last because it may abort, and the units must be in place by then.
    const bool achou = !q.IsEmpty();
    q.Close();
    F(i, "UNIDADE_ENTRADA").SetValue(unidade);
    F(i, "CODIGO_MATERIAL_FORNECEDOR").SetAsString(texto);
    F(i, "CODIGO_UNIDADE_MEDIDA").SetValue(UnidadeCompra());
    AbreUnidades();
    // an unknown code: its message, then the material edit
    if (!achou) RecusaSaida(QStringLiteral("Código Material Fornecedor não Cadastrado !"), mtError, DBEdit1, Edit1);
}

// Offers the warehouses of the header's company and then runs the exit by hand, as with the
// material, so the name is filled in.
void TF_NotasEntradaDetalheItem::b_almoxarifadoClick(TObject *) {
    Foca(DBEdit11);
    const QVariant codigo = notasentrada::Pesquisa(
        this,
        {QStringLiteral("SELECT /*PRG# 6775*/ nome \"Nome\", Codigo_Almoxarifado \"Código\""),
         QStringLiteral("  FROM VORNA_MAT.V_ALMOXARIFADO WHERE Codigo_Empresa = CAST(:empresa AS numeric)")},
        {{QStringLiteral("empresa"), F(Cabecalho(), "CODIGO_EMPRESA").Value()}}, 2, false);
    if (codigo.isValid() && !codigo.isNull()) {
        if (!basecomum::EmEdicao(Item())) Item()->Edit();
        F(Item(), "CODIGO_ALMOXARIFADO").SetValue(codigo);
        DBEdit11Exit(DBEdit11);
    }
}

void TF_NotasEntradaDetalheItem::DBEdit11Exit(TObject *) {
    data::TQuery *i = Item();
    data::TField &codigo = F(i, "CODIGO_ALMOXARIFADO");
    // Null or 0 means no warehouse was entered and raises no message.
    if (codigo.IsNull() || codigo.AsLargeInt() == 0) return;
    const QVariant nome = BuscaCampo(QStringLiteral("VORNA_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_ALMOXARIFADO"), {}, codigo.Value());
    if (!basecomum::EmEdicao(i)) i->Edit();
    if (!nome.isValid() || nome.isNull()) {
        // The code is cleared before the message, since the refusal ends in an abort and a line
        // after it would not run. The row is therefore not left with a code that has no warehouse.
        codigo.Clear();
        RecusaSaida(QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema !"), mtError, DBEdit11, DBEdit11);
        return;
    }
    // The name is for display and its column is optional, so a dataset without it is accepted.
    if (data::TField *a = i->FindField(QStringLiteral("ALMOXARIFADO"))) a->SetValue(nome);
}

// Converts the purchase quantity to the stock quantity when it differs from the one shown at the
// start. With a factor of 12, a purchase of 5 gives QUANTIDADE_UND 60. Total and cost are redone
// in each case, also for a zero or unchanged quantity, where the conversion is skipped.
void TF_NotasEntradaDetalheItem::DBEdit13Exit(TObject *Sender) {
    data::TQuery *i = Item();
    const Currency conversao = Valor(i, "QUANTIDADE_CONVERSAO");
    if (!conversao.IsZero() && Redonda(conversao, 4).ToDouble() != Qtde_Old) {
        data::TQuery q;
        q.DatabaseName = QStringLiteral("Data_Base");
        q.SQL() << QStringLiteral("SELECT /*PRG# 6775*/ vorna_mat.f_fator_conversao_compra(CAST(:cod_material AS "
                                  "numeric), :unidade) FATOR_CONVERSAO FROM Dual");
        q.ParamByName(QStringLiteral("cod_material")).SetValue(F(i, "CODIGO_MATERIAL").Value());
        q.ParamByName(QStringLiteral("unidade")).SetAsString(F(i, "CODIGO_UNIDADE_MEDIDA").AsString());
        q.Open();
        const Currency fator = q.FieldByName(QStringLiteral("FATOR_CONVERSAO")).AsCurrency();
        q.Close();
        const Currency convertida = fator.Multiplica(conversao);
        // Kept for DBEdit2Exit, which compares what the user leaves in the stock quantity with
        // this conversion.
        Qtde_Conv = convertida.ToDouble();
        if (!basecomum::EmEdicao(i)) i->Edit();
        F(i, "QUANTIDADE_UND").SetAsCurrency(convertida);
    }
    Valor_Total_Item(Sender);
    Valor_Unitario(Sender);
}

void TF_NotasEntradaDetalheItem::DBEdit2Exit(TObject *Sender) {
    data::TQuery *i = Item();
    const Currency und = Valor(i, "QUANTIDADE_UND");
    const Currency conv = Currency::FromDouble(Qtde_Conv);
    // The remainder is the part after the point: 2.5 is 25000 ten-thousandths and leaves 5000, so
    // the stock quantity in the row replaces the conversion. A whole 60 leaves 0 and is kept.
    if (conv.Raw() % 10000 > 0) Qtde_Conv = und.ToDouble();
    // A stock quantity equal to a changed purchase quantity is taken as not converted. With
    // purchase 5, factor 12 and 5 typed as stock, Qtde_Conv is 60 and is put back. With factor 0.5
    // the conversion 2.5 was already replaced by 5 above, so 5 stays.
    if (Redonda(Valor(i, "QUANTIDADE_CONVERSAO"), 4).ToDouble() != Qtde_Old && und == Valor(i, "QUANTIDADE_CONVERSAO")) {
        if (!basecomum::EmEdicao(i)) i->Edit();
        F(i, "QUANTIDADE_UND").SetAsCurrency(Currency::FromDouble(Qtde_Conv));
        Valor_Unitario(Sender);
    }
    // a failing read of the type leaves it blank
    const QString tipo =
        LeSemErro(QStringLiteral("SELECT /*PRG #1757*/ TIPO_MATERIAL FROM VORNA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
                                 "CAST($1 AS numeric)"),
                  {F(i, "CODIGO_MATERIAL").AsString()})
            .toString();
    // Type "S" may have no stock quantity. A blank type, also after a failed read, is treated like
    // the others and needs a quantity above zero.
    if (Valor(i, "QUANTIDADE_UND") <= Currency() && tipo != QLatin1String("S")) {
        // The focus goes to the purchase quantity rather than to the edit being left. As the two
        // differ, the refusal may return normally, and the return below keeps the recalculation
        // from using the refused quantity.
        RecusaSaida(QStringLiteral("Quantidade de estoque deve ser maior que ZERO !"), mtError, DBEdit13, DBEdit2);
        return;
    }
    Valor_Total_Item(Sender);
    Valor_Unitario(Sender);
}

// Fills QUANTIDADE from the stock quantity and its unit through the server's conversion. When that
// yields nothing, the purchase quantity is taken as it is, so the field still gets a value.
void TF_NotasEntradaDetalheItem::ConverteQuantidade(data::TDataSet *i) {
    data::TQuery q;
    q.DatabaseName = QStringLiteral("Data_Base");
    q.SQL() << QStringLiteral("SELECT /*PRG# 6775*/ PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(CAST(:MATERIAL AS "
                              "numeric), CAST(:QUANTIDADE AS numeric), :UNIDADE) QTDE FROM DUAL");
    q.ParamByName(QStringLiteral("MATERIAL")).SetValue(F(i, "CODIGO_MATERIAL").Value());
    q.ParamByName(QStringLiteral("QUANTIDADE")).SetValue(F(i, "QUANTIDADE_UND").Value());
    q.ParamByName(QStringLiteral("UNIDADE")).SetAsString(F(i, "UNIDADE_ENTRADA").AsString());
    q.Open();
    if (!basecomum::EmEdicao(i)) i->Edit();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("QTDE")).IsNull())
        F(i, "QUANTIDADE").SetValue(F(i, "QUANTIDADE_CONVERSAO").Value());
    else
        F(i, "QUANTIDADE").SetAsCurrency(q.FieldByName(QStringLiteral("QTDE")).AsCurrency());
    q.Close();
}

// A new stock unit changes QUANTIDADE, so the conversion runs on each exit, even if the same unit
// was chosen again.
void TF_NotasEntradaDetalheItem::DBLookupComboBox2Exit(TObject *Sender) {
    ConverteQuantidade(Item());
    Valor_Total_Item(Sender);
}

// ---------------------------------------------------------------- remittance invoice

QString TF_NotasEntradaDetalheItem::TextoRemessas() const {
    return QStringLiteral(
        "SELECT DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\", NS.SEQUENCIAL_NOTA_SAIDA"
        "  FROM VORNA_MAT.NOTA_SAIDA NS"
        "  JOIN VORNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
        "  JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
        "  JOIN VORNA_MAT.FORNECEDOR FO ON FO.ID_ENTIDADE = CL.ID_ENTIDADE"
        " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1"
        "   AND FO.CODIGO_FORNECEDOR = CAST(:fornecedor AS numeric)"
        "   AND EXISTS (SELECT 1 FROM VORNA_VEN.ITEM_SAIDA_PRODUTO IP"
        "                 JOIN VORNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
        "                WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
        "                  AND P.CODIGO_MATERIAL = CAST(:material AS numeric))");
}

void TF_NotasEntradaDetalheItem::btnNotaRemessaClick(TObject *) {
    if (!btnNotaRemessa->Enabled()) return;
    Foca(edtNotaRemessa);
    const QVariant numero = notasentrada::Pesquisa(
        this, {TextoRemessas() + QStringLiteral(" ORDER BY 2")},
        {{QStringLiteral("fornecedor"), F(Nota->MainTable ? Nota->MainTable : Cabecalho(), "CODIGO_FORNECEDOR").Value()},
         {QStringLiteral("material"), F(Item(), "CODIGO_MATERIAL").Value()}},
        1, false);
    if (numero.isValid() && !numero.isNull()) {
        // The edit is unbound, so the chosen number is put in as text and checked by the same exit
        // as a typed one.
        edtNotaRemessa->SetText(numero.toString());
        edtNotaRemessaExit(edtNotaRemessa);
    }
}

// Ties the item to a remittance by number. The number must belong to the supplier and contain the
// material, the same conditions as in the lookup.
void TF_NotasEntradaDetalheItem::edtNotaRemessaExit(TObject *) {
    data::TQuery *i = Item();
    if (!basecomum::EmEdicao(i)) i->Edit();
    const QString texto = edtNotaRemessa->Text().trimmed();
    // An empty edit removes the tie: number and key are cleared together and no message appears.
    if (texto.isEmpty()) {
        F(i, "NOTA_REMESSA").Clear();
        F(i, "SEQUENCIAL_NOTA_SAIDA").Clear();
        return;
    }
    bool numero = false;
    // Text that is not a whole number, such as "12A", sets numero to false; the query is skipped
    // and the text is treated as not found.
    const qint64 nota = texto.toLongLong(&numero);
    QVariant chave;
    if (numero) {
        data::TQuery q;
        q.DatabaseName = QStringLiteral("Data_Base");
        // A number can occur more than once; ordering by the third column takes the lowest
        // SEQUENCIAL_NOTA_SAIDA.
        q.SQL() << TextoRemessas() + QStringLiteral(" AND NS.NOTA_SAIDA = CAST(:nota AS numeric) ORDER BY 3 LIMIT 1");
        q.ParamByName(QStringLiteral("fornecedor"))
            .SetValue(F(Nota->MainTable ? Nota->MainTable : Cabecalho(), "CODIGO_FORNECEDOR").Value());
        q.ParamByName(QStringLiteral("material")).SetValue(F(i, "CODIGO_MATERIAL").Value());
        q.ParamByName(QStringLiteral("nota")).SetValue(QVariant::fromValue(nota));
        q.Open();
        if (!q.IsEmpty()) chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
        q.Close();
    }
    if (!chave.isValid() || chave.isNull()) {
        // The key goes before the refusal, which aborts, so the item does not keep pointing to the
        // remittance chosen earlier.
        F(i, "SEQUENCIAL_NOTA_SAIDA").Clear();
        RecusaSaida(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."), mtInformation,
                    edtNotaRemessa, edtNotaRemessa);
        return;
    }
    // Number and key are written together after the search succeeded, so they describe the same
    // invoice.
    F(i, "NOTA_REMESSA").SetValue(QVariant::fromValue(nota));
    F(i, "SEQUENCIAL_NOTA_SAIDA").SetValue(chave);
}

void TF_NotasEntradaDetalheItem::CheckBox1Click(TObject *) {
    // the split tab follows the box; the invoice editor stores it when it posts the item
    TabSheet2->SetTabVisible(CheckBox1->Checked());
}
