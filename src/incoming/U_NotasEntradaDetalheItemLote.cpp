// The item editor's "Lote Validade" tab: the item's expiry batches (its own
// and those moved to it), generated the first time the tab is entered,
// checked and saved one by one, and matched against the stock quantity when
// the editor closes.
#include "incoming/U_NotasEntradaDetalheItem.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "platform/data/Transacao.h"

using namespace ui;
using data::Currency;

namespace {

// grid columns
enum { ColLote, ColCodigo, ColProduto, ColUnidade, ColQtde, ColValidade, ColLoteFabrica, ColDocumento, ColReferencia };

// The batch columns of a row of LOTE_VALIDADE L with product P and its unit U.
QString ColunasLote(const QString &quantidade, const QString &item, const QString &transferencia) {
    // The multi-argument arg() fills %1 to %3 in a single pass, whatever their order in the text.
    // The two halves of the union both come from here, so their columns keep the same number and
    // order. ID_LOTE_VALIDADE must stay fourth, because CriaLotes sorts by position 4.
    return QStringLiteral("SELECT P.CODIGO_PRODUTO, P.DESCRICAO, U.DESCRICAO AS DESCRICAO_UNIDADE_MEDIDA, "
                          "L.ID_LOTE_VALIDADE, %2 AS SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, %1 AS QUANTIDADE, "
                          "L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.ID_ITEM_COMPRA, "
                          "L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA, %3 AS ID_LOTE_VALIDADE_TRANSFERENCIA")
        .arg(quantidade, item, transferencia);
}

// The leading blanks matter: this text is appended directly after a table alias or a join
// condition. It expects the batch table under the alias L. The joins are outer ones, so a batch
// whose product or unit has no record is still listed, with those columns null.
const char *const kProdutoUnidade =
    "  LEFT JOIN VORNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
    "  LEFT JOIN VORNA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA";

// The item's own batches not moved away from it, and those moved to it.
QStringList TextoLotes(const QString &colunasProprias, const QString &colunasTransferidas) {
    // NOT EXISTS leaves out of the first half a batch that has a transfer row to its own item,
    // since the second half returns it and UNION ALL removes no duplicates. A batch of 10 with a
    // transfer row of 4 to the same item thus appears once, with 4. Both halves filter by the same
    // parameter name.
    return {colunasProprias,
            QStringLiteral("  FROM VORNA_MAT.LOTE_VALIDADE L") + QString::fromLatin1(kProdutoUnidade),
            QStringLiteral(" WHERE L.SEQUENCIAL_ITEM_ENTRADA = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VORNA_MAT.LOTE_VALIDADE_TRANSFERENCIA T"),
            QStringLiteral("                    WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE"),
            QStringLiteral("                      AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)"),
            QStringLiteral("UNION ALL ") + colunasTransferidas,
            QStringLiteral("  FROM VORNA_MAT.LOTE_VALIDADE_TRANSFERENCIA T"),
            QStringLiteral("  JOIN VORNA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE") +
                QString::fromLatin1(kProdutoUnidade),
            QStringLiteral(" WHERE T.SEQUENCIAL_ITEM_ENTRADA = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)")};
}

data::TField &F(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QString::fromLatin1(campo));
}

} // namespace

// Builds the queries, their events and the tab's controls without opening anything; AbreLotes
// later supplies the item and opens both queries. PageControl1Change and the other batch methods
// use these objects unchecked, so this has to run before them.
void TF_NotasEntradaDetalheItem::CriaLotes() {
    Q_LoteValidade = new data::TQuery();
    Q_LoteValidade->Name = QStringLiteral("Q_LoteValidade");
    Q_LoteValidade->DatabaseName = QStringLiteral("Data_Base");
    // The two halves differ in three columns: own batches give the batch quantity and a null
    // transfer key, moved ones the transferred quantity and its key. MontaAtualizacaoLote's
    // statement uses that key to decide which table receives a changed quantity.
    Q_LoteValidade->SQL() = TextoLotes(
        ColunasLote(QStringLiteral("L.QUANTIDADE"), QStringLiteral("L.SEQUENCIAL_ITEM_ENTRADA"),
                    QStringLiteral("CAST(NULL AS numeric)")),
        ColunasLote(QStringLiteral("T.QUANTIDADE"),
                    QStringLiteral("COALESCE(L.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_ITEM_ENTRADA)"),
                    QStringLiteral("T.ID_LOTE_VALIDADE_TRANSFERENCIA")));
    Q_LoteValidade->SQL() << QStringLiteral(" ORDER BY 4");
    // A post stays in the cache until Q_LoteValidadeAfterPost applies it, which lets that handler
    // drop a row without a product before it reaches the database.
    Q_LoteValidade->CachedUpdates = true;
    Upd_LoteValidade = new data::TUpdateSQL();
    Upd_LoteValidade->Name = QStringLiteral("Upd_LoteValidade");
    Upd_LoteValidade->InsertSQL
        << QStringLiteral("INSERT INTO VORNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
                          "SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA)")
        << QStringLiteral("VALUES (CAST(:ID_LOTE_VALIDADE AS numeric), CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), "
                          "CAST(:SEQUENCIAL_PRODUTO AS numeric), CAST(:QUANTIDADE AS numeric), CAST(:DATA_VALIDADE AS "
                          "date), :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA)");
    Upd_LoteValidade->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = CAST(:OLD_ID_LOTE_VALIDADE AS numeric)");
    Q_LoteValidade->UpdateObject = Upd_LoteValidade;
    MontaAtualizacaoLote(false);
    DS_LoteValidade = new data::TDataSource();
    DS_LoteValidade->SetDataSet(Q_LoteValidade);
    Q_LoteValidade->AfterOpen = [this](data::TDataSet *d) { Q_LoteValidadeAfterOpen(d); };
    Q_LoteValidade->BeforePost = [this](data::TDataSet *d) { Q_LoteValidadeBeforePost(d); };
    Q_LoteValidade->AfterPost = [this](data::TDataSet *d) { Q_LoteValidadeAfterPost(d); };

    Q_TotalLote = new data::TQuery();
    Q_TotalLote->Name = QStringLiteral("Q_TotalLote");
    Q_TotalLote->DatabaseName = QStringLiteral("Data_Base");
    // The total needs just product and quantity, so it reuses TextoLotes with a shorter column
    // list and covers the same rows as the grid. UNION ALL is essential here: two batches of 5 of
    // the same product are identical rows in this list, and a plain UNION would count 5 instead of
    // 10. Each row is converted by product before the sum, and COALESCE turns an empty sum into 0.
    const QString colunas = QStringLiteral("SELECT L.SEQUENCIAL_PRODUTO, %1 AS QUANTIDADE");
    Q_TotalLote->SQL() << QStringLiteral("SELECT COALESCE(SUM(PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA("
                                         "X.SEQUENCIAL_PRODUTO, X.QUANTIDADE)), 0) AS QUANTIDADE FROM (");
    Q_TotalLote->SQL() += TextoLotes(colunas.arg(QStringLiteral("L.QUANTIDADE")), colunas.arg(QStringLiteral("T.QUANTIDADE")));
    Q_TotalLote->SQL() << QStringLiteral(") X");
    DS_TotalLote = new data::TDataSource();
    DS_TotalLote->SetDataSet(Q_TotalLote);

    DBGrid2 = Make<TDBGrid>(this, QStringLiteral("DBGrid2"), TabLoteValidade);
    DBGrid2->SetBounds(0, 0, 890, 390);
    DBGrid2->SetDataSource(DS_LoteValidade);
    // The order of these entries must match the column enum at the top, because validation, column
    // exits and the hiding of columns all address the grid by those numbers. A column inserted
    // here needs its enum value at the same place.
    const struct {
        const char *campo;
        QString titulo;
        bool somenteLeitura;
    } colunasGrade[] = {{"ID_LOTE_VALIDADE", QStringLiteral("Nº Lote"), true},
                        {"CODIGO_PRODUTO", QStringLiteral("Código"), true},
                        {"DESCRICAO", QStringLiteral("Produto"), true},
                        {"DESCRICAO_UNIDADE_MEDIDA", QStringLiteral("Unidade"), false},
                        {"QUANTIDADE", QStringLiteral("Qtde"), false},
                        {"DATA_VALIDADE", QStringLiteral("Validade"), false},
                        {"NUMERO_LOTE_FABRICA", QStringLiteral("N° Lote Fábrica"), false},
                        {"DOCUMENTO", QStringLiteral("Documento"), false},
                        {"REFERENCIA", QStringLiteral("Referência"), false}};
    for (const auto &c : colunasGrade) {
        TColumn *col = DBGrid2->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(c.titulo);
        col->SetReadOnly(c.somenteLeitura);
    }
    // the grid tells of a column left once the new one is selected: the one
    // left is the one entered before
    DBGrid2->OnColExit = [this](TObject *s) { DBGrid2ColExit(s); };
    DBGrid2->OnColEnter = [this](TObject *) { colunaLote_ = DBGrid2->SelectedIndex(); };
    auto *menu = Make<TPopupMenu>(this, QStringLiteral("PopupMenuLote"));
    AddItem(this, menu, QStringLiteral("AdicionaLote1"), QStringLiteral("Adiciona"), QStringLiteral("Ins"));
    AddItem(this, menu, QStringLiteral("ExcluiLote1"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"));
    DBGrid2->PopupMenu = menu;
    b_ModificaLote = Make<TSpeedButton>(this, QStringLiteral("b_ModificaLote"), TabLoteValidade);
    b_ModificaLote->SetCaption(QStringLiteral("Modifica"));
    b_ModificaLote->SetHint(QStringLiteral("Edita o registro corrente"));
    b_ModificaLote->SetBounds(8, 396, 80, 25);
    b_ModificaLote->OnClick = [this](TObject *s) { b_ModificaLoteClick(s); };
    LabelTotalLote = Make<TLabel>(this, QStringLiteral("LabelTotalLote"), TabLoteValidade);
    LabelTotalLote->SetCaption(QStringLiteral("Total do Lote"));
    LabelTotalLote->SetBounds(600, 400, 80, 13);
    DBTextTotalLote = Make<TDBText>(this, QStringLiteral("DBTextTotalLote"), TabLoteValidade);
    DBTextTotalLote->SetDataSource(DS_TotalLote);
    DBTextTotalLote->SetDataField(QStringLiteral("QUANTIDADE"));
    DBTextTotalLote->SetBounds(690, 400, 120, 17);
    Q_TotalLote->AfterOpen = [](data::TDataSet *d) {
        if (data::TField *q = d->FindField(QStringLiteral("QUANTIDADE"))) q->DisplayFormat = QStringLiteral("###,###,##0.000");
    };
}

// Replaces the batch update text completely, so it can be called again whenever the invoice's
// origin changes. The insert and delete statements are not affected.
void TF_NotasEntradaDetalheItem::MontaAtualizacaoLote(bool origemR) {
    QStringList &sql = Upd_LoteValidade->ModifySQL;
    sql.clear();
    if (origemR) {
        sql << QStringLiteral("UPDATE VORNA_MAT.LOTE_VALIDADE SET DATA_VALIDADE = CAST(:DATA_VALIDADE AS date)")
            << QStringLiteral(" WHERE ID_LOTE_VALIDADE = CAST(:OLD_ID_LOTE_VALIDADE AS numeric)");
        return;
    }
    // a row moved to this item shows the moved quantity: a change of it goes
    // to the move, and the batch keeps its own quantity
    sql << QStringLiteral("WITH T AS (UPDATE VORNA_MAT.LOTE_VALIDADE_TRANSFERENCIA SET QUANTIDADE = CAST(:QUANTIDADE AS "
                          "numeric)")
        << QStringLiteral("  WHERE ID_LOTE_VALIDADE_TRANSFERENCIA = CAST(:ID_LOTE_VALIDADE_TRANSFERENCIA AS numeric))")
        << QStringLiteral("UPDATE VORNA_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric),")
        << QStringLiteral("  QUANTIDADE = CASE WHEN CAST(:ID_LOTE_VALIDADE_TRANSFERENCIA AS numeric) IS NULL")
        << QStringLiteral("                    THEN CAST(:QUANTIDADE AS numeric) ELSE QUANTIDADE END,")
        << QStringLiteral("  DATA_VALIDADE = CAST(:DATA_VALIDADE AS date), NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA,")
        << QStringLiteral("  DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA")
        << QStringLiteral(" WHERE ID_LOTE_VALIDADE = CAST(:OLD_ID_LOTE_VALIDADE AS numeric)");
}

bool TF_NotasEntradaDetalheItem::UsaLotes() const {
    // The header row is read before MainTable is tested, so an invoice must be current even when
    // the answer turns out false.
    data::TQuery *n = Cabecalho();
    const QString situacao = F(n, "SITUACAO").AsString();
    return MainTable && F(MainTable, "UTILIZA_LOTE_VALIDADE").AsString() == QLatin1String("S") &&
           F(n, "TRANSFERENCIA").AsLargeInt() == 0 && situacao != QLatin1String("C") && situacao != QLatin1String("R");
}

// The list and its total are reopened together so that both describe the same item. Opening the
// list also runs Q_LoteValidadeAfterOpen, which sets the Modifica button again.
void TF_NotasEntradaDetalheItem::AbreLotes() {
    for (data::TQuery *q : {Q_LoteValidade, Q_TotalLote}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetValue(F(Item(), "SEQUENCIAL_ITEM_ENTRADA").Value());
        q->Open();
    }
}

void TF_NotasEntradaDetalheItem::AbreTotalLote() {
    Q_TotalLote->Close();
    Q_TotalLote->ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).SetValue(F(Item(), "SEQUENCIAL_ITEM_ENTRADA").Value());
    Q_TotalLote->Open();
}

// A closed or empty query counts as 0. The value is as fresh as the last opening of Q_TotalLote,
// so callers that need the current sum reopen it first.
Currency TF_NotasEntradaDetalheItem::TotalLote() const {
    if (!Q_TotalLote->Active() || Q_TotalLote->IsEmpty()) return Currency();
    return Q_TotalLote->FieldByName(QStringLiteral("QUANTIDADE")).AsCurrency();
}

void TF_NotasEntradaDetalheItem::GravaJa(const QString &nome, const std::function<void()> &f) {
    data::EmTransacaoOuSavepoint(data::TDatabase::FindDatabase(QStringLiteral("Data_Base")), nome, f);
}

// Loads each tab's data when it is shown. The cost split is read just once while its query stays
// open, whereas the batches are read again on every entry to their tab.
void TF_NotasEntradaDetalheItem::PageControl1Change(TObject *) {
    // the split's lines and totals, read as their tab is first shown for the item
    if (PageControl1->ActivePage() == TabSheet2 && !Q_Objeto_Custo_Empenho->Active()) AbreRateio();
    if (PageControl1->ActivePage() != TabLoteValidade) return;
    data::TQuery *i = Item();
    if (UsaLotes()) {
        DBGrid2->SetEnabled(true);
        // This setting holds only until AbreLotes: its after-open handler applies the same origin
        // rule and also disables the button when there are no rows.
        b_ModificaLote->SetEnabled(F(Cabecalho(), "ORIGEM").AsString() != QLatin1String("R"));
        AbreLotes();
        if (Q_LoteValidade->IsEmpty()) {
            // generated once: only while the item has no batch of its own or moved to it
            GravaJa(QStringLiteral("gera_lote_validade"), [&] {
                data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
                db->Execute(QStringLiteral("SELECT PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE(CAST($1 AS numeric), CAST($2 "
                                           "AS numeric))"),
                            {F(i, "SEQUENCIAL_ITEM_ENTRADA").AsString(), F(i, "CODIGO_MATERIAL").AsString()});
            });
            // The generated rows were written by the database routine, so the list and total must
            // be read again to show them. The routine may have produced none, hence the second
            // emptiness test before the focus moves.
            AbreLotes();
            if (!Q_LoteValidade->IsEmpty()) {
                Foca(DBGrid2);
                DBGrid2->SetSelectedIndex(ColLote);
            }
        }
        // Records the starting column, so that the first column exit is judged by the column the
        // user is really leaving.
        colunaLote_ = DBGrid2->SelectedIndex();
    }
    // The purchase-batch flag belongs to the material's family, so it takes two lookups: material
    // to family, then family to flag. A material without a family skips the second.
    const QVariant codigoFamilia = BuscaCampo(QStringLiteral("VORNA_MAT.MATERIAL"), QStringLiteral("CODIGO_FAMILIA"),
                                              QStringLiteral("CODIGO_MATERIAL"), {}, F(i, "CODIGO_MATERIAL").Value());
    const QVariant compra = codigoFamilia.isNull() ? QVariant()
                                                   : BuscaCampo(QStringLiteral("VORNA_MAT.FAMILIA"),
                                                                QStringLiteral("LOTE_VALIDADE_COMPRA"),
                                                                QStringLiteral("CODIGO_FAMILIA"), {}, codigoFamilia);
    // A missing or null flag becomes 0, which hides Documento and Referência. DBGrid2ColExit reads
    // the same field to know which visible column is the last one.
    LoteValidadeCompra = compra.isValid() && !compra.isNull() ? compra.toInt() : 0;
    DBGrid2->Columns()->Items(ColDocumento)->SetVisible(LoteValidadeCompra == 1);
    DBGrid2->Columns()->Items(ColReferencia)->SetVisible(LoteValidadeCompra == 1);
}

void TF_NotasEntradaDetalheItem::b_ModificaLoteClick(TObject *) {
    // Clearing the flag makes Q_LoteValidadeBeforePost run all its checks on the row being
    // modified. A row already in edit is left as it is.
    ClickAdiciona = false;
    if (Q_LoteValidade->Active() && !Q_LoteValidade->IsEmpty() && !basecomum::EmEdicao(Q_LoteValidade))
        Q_LoteValidade->Edit();
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterOpen(data::TDataSet *d) {
    b_ModificaLote->SetEnabled(!d->IsEmpty() && F(Cabecalho(), "ORIGEM").AsString() != QLatin1String("R"));
    if (data::TField *q = d->FindField(QStringLiteral("QUANTIDADE"))) q->DisplayFormat = QStringLiteral("###,###,##0.000");
}

// The checks run in a fixed order and stop at the first failure. They have no return after recusa,
// so they depend on its Abort leaving the handler and cancelling the post.
void TF_NotasEntradaDetalheItem::Q_LoteValidadeBeforePost(data::TDataSet *d) {
    auto recusa = [&](const QString &texto, int coluna) {
        MessageDlg(texto, mtError, {mbOK});
        // the move to the column to fix posts nothing
        if (coluna >= 0) {
            // Changing the selected column fires the grid's column exit, which could post the row
            // again while this post is still being refused. The flag makes DBGrid2ColExit ignore
            // this move.
            movendoColuna_ = true;
            DBGrid2->SetSelectedIndex(coluna);
            movendoColuna_ = false;
        }
        data::Abort();
    };
    // Quantity, date and factory number are not checked while ClickAdiciona is set, so a row can
    // be posted before they are filled in. The link to the invoice item is required in either
    // case.
    if (!ClickAdiciona) {
        if (F(d, "QUANTIDADE").AsCurrency().IsZero())
            recusa(QStringLiteral("Quantidade do Lote não pode ser zero! "), ColQtde);
        if (F(d, "DATA_VALIDADE").IsNull()) recusa(QStringLiteral("Data de Validade não pode ser nula! "), ColValidade);
        if (F(d, "NUMERO_LOTE_FABRICA").IsNull())
            recusa(QStringLiteral("Número do Lote não pode ser nulo! "), ColLoteFabrica);
        // the server's clock includes the time of day: today's date is not later
        if (QDateTime(F(d, "DATA_VALIDADE").AsDateTime().date(), QTime(0, 0)) <= DataServidor())
            recusa(QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"), ColValidade);
    }
    // The column -1 leaves the selection where it is, because the item number has no column in the
    // grid for the user to correct.
    if (F(d, "SEQUENCIAL_ITEM_ENTRADA").IsNull()) recusa(QStringLiteral("Sequencial Item Entrada não pode ser nulo !"), -1);
}

void TF_NotasEntradaDetalheItem::Q_LoteValidadeAfterPost(data::TDataSet *d) {
    // A row without a product is removed from the list before the cached changes are applied, so
    // this post writes nothing to the database.
    if (F(d, "CODIGO_PRODUTO").IsNull()) {
        d->Delete();
        return;
    }
    // The order matters: the change is written first, then the cache is cleared, and only then is
    // the total reopened, because the total is summed from the tables and not from the grid.
    GravaJa(QStringLiteral("grava_lote_validade"), [this] { Q_LoteValidade->ApplyUpdates(); });
    Q_LoteValidade->CommitUpdates();
    Q_TotalLote->Close();
    Q_TotalLote->Open();
    // This is only a warning, as the batch is already saved. With a stock quantity of 100, batches
    // of 60 and 50 give 110 and the message. A total below 100 passes silently, since more batches
    // may follow; LotesConferem demands equality later.
    if (TotalLote() > F(Item(), "QUANTIDADE_UND").AsCurrency())
        MessageDlg(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"), mtError, {mbOK});
}

// Saves the row as the user moves along it. It relies on colunaLote_, since by now the grid's
// selected index already names the new column.
void TF_NotasEntradaDetalheItem::DBGrid2ColExit(TObject *) {
    data::TDataSet *d = Q_LoteValidade;
    if (movendoColuna_ || !d->Active() || d->IsEmpty()) return;
    const int coluna = colunaLote_;
    // The last visible column depends on whether Documento and Referência are shown. Leaving it
    // ends the row: the row is posted and the selection returns to the first column.
    const int ultima = LoteValidadeCompra == 1 ? ColReferencia : ColLoteFabrica;
    if (coluna == ultima) {
        if (F(d, "CODIGO_PRODUTO").IsNull()) {
            d->Delete();
            return;
        }
        // A post refused by Q_LoteValidadeBeforePost aborts here, so the return to the first
        // column below is skipped and the selection stays on the column to fix.
        if (basecomum::EmEdicao(d)) d->Post();
        DBGrid2->SetSelectedIndex(ColLote);
        colunaLote_ = ColLote;
        return;
    }
    // Leaving the quantity or the date posts early only when all three required fields are filled,
    // so a half-typed row raises no messages. A quantity of 0 is not null: it gets through this
    // test and is refused by the before-post check instead.
    if ((coluna == ColQtde || coluna == ColValidade) && basecomum::EmEdicao(d) && !F(d, "DATA_VALIDADE").IsNull() &&
        !F(d, "QUANTIDADE").IsNull() && !F(d, "NUMERO_LOTE_FABRICA").IsNull())
        d->Post();
}

bool TF_NotasEntradaDetalheItem::LotesConferem() {
    data::TQuery *i = Item();
    // The total is read again from the database, so it reflects the saved batches and not the
    // values still being typed in the grid.
    AbreTotalLote();
    // exact at the quantities' four places
    if (TotalLote() != F(i, "QUANTIDADE_UND").AsCurrency()) {
        MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), mtError, {mbOK});
        if (!basecomum::EmEdicao(i)) i->Edit();
        return false;
    }
    return true;
}

// This does not ask UsaLotes itself. For an item without batches the total is 0, so any other
// stock quantity would refuse the close; the caller has to decide whether the check applies.
bool TF_NotasEntradaDetalheItem::FechaLotes() {
    data::TQuery *i = Item();
    if (!LotesConferem()) return false;
    if (Q_LoteValidade->Active() && basecomum::EmEdicao(Q_LoteValidade)) Q_LoteValidade->Post();
    // Removing batches of quantity 0 does not alter the total just compared. The delete goes
    // directly to the table by the item's number, so the open grid query does not show it until it
    // is reopened.
    GravaJa(QStringLiteral("exclui_lote_vazio"), [&] {
        data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
            ->Execute(QStringLiteral("DELETE FROM VORNA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = CAST($1 AS "
                                     "numeric) AND QUANTIDADE = 0"),
                      {F(i, "SEQUENCIAL_ITEM_ENTRADA").AsString()});
    });
    return true;
}
