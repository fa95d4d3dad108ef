// The manager's ticked lists besides the MDF-e one: the load-manifest
// invoices, the stand-alone CT-e and the trips' CT-e; the selections the
// actions read from them, the reselection after an action, the buttons a
// CT-e selection allows, the access key's copy, and the database masks.
#include "edocs/manager/U_eDoc.h"

#include "frame/U_Rotinas_Banco.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

using namespace ui;

namespace {

// The CT-e of the company with their tick (none ticked on opening); the trip
// list holds those travelling on a trip, the stand-alone list the others.
QString SqlCTe(bool viagem) {
    // Both lists share this text, and only the NOT before EXISTS differs, so a CT-e of the company
    // falls in exactly one of them. A CT-e on several trips still gives one row, carrying the
    // lowest ID_CTE_VIAGEM, and a stand-alone one carries 0.
    return QStringLiteral(
               "SELECT 0 AS SEL, C.ID_CTE, COALESCE(C.ESPECIE, 'CTe') AS ESPECIE, C.SERIE, C.NUMERO_CTE,\n"
               "       C.CHAVE_ACESSO, C.SITUACAO, vorna_nfe.descricao_situacao(C.SITUACAO) AS "
               "DESCRICAO_SITUACAO,\n"
               "       C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA, C.CODIGO_EMPRESA,\n"
               // the trip the CT-e travels on (the trip list follows it)
               "       COALESCE((SELECT MIN(V.ID_CTE_VIAGEM) FROM VORNA_FIS.CTE_VIAGEM V WHERE V.ID_CTE = C.ID_CTE), 0)\n"
               "         AS ID_CTE_VIAGEM\n"
               "  FROM VORNA_FIS.CTE C\n"
               " WHERE C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n   AND ") +
           (viagem ? QStringLiteral("") : QStringLiteral("NOT ")) +
           QStringLiteral("EXISTS (SELECT 1 FROM VORNA_FIS.CTE_VIAGEM V WHERE V.ID_CTE = C.ID_CTE)\n"
                          " ORDER BY C.NUMERO_CTE");
}

// While GravaSelecao writes a list's ticks, no tick handler runs.
int gravandoSelecao = 0;

// Adds to key list 1 the key of every ticked row; `cada` sees each of them.
void AdicionaMarcadas(data::TQuery &lista, const QString &campoId, const QSet<qint64> &marcadas,
                      const std::function<void(data::TDataSet &)> &cada) {
    // A closed or empty list adds nothing. Key list 1 is not cleared here, so the keys join
    // whatever it already holds.
    if (!lista.Active() || lista.IsEmpty()) return;
    lista.CheckBrowseMode();
    // The walk moves the cursor, so the user's row is remembered and restored after it. The
    // controls are disabled meanwhile and must be enabled again on both ways out, which is why the
    // handler below repeats the call before rethrowing.
    const data::TBookmark b = lista.GetBookmark();
    lista.DisableControls();
    try {
        for (lista.First(); !lista.Eof(); lista.Next()) {
            // The tick set decides, not the SEL column, so a row counts exactly when its key is in
            // `marcadas`.
            if (!marcadas.contains(lista.FieldByName(campoId).AsLargeInt())) continue;
            InsereClausulaIn(1, lista.FieldByName(campoId).AsLargeInt());
            cada(lista);
        }
    } catch (...) {
        lista.EnableControls();
        throw;
    }
    if (lista.BookmarkValid(b)) lista.GotoBookmark(b);
    lista.EnableControls();
}

// The ticked keys into key list 1 (the list itself is not walked: a tick
// handler runs while its row is still being edited).
void AdicionaChaves(const QSet<qint64> &marcadas) {
    // A QSet has no fixed order, so the keys are sorted first: a set of 30, 7 and 12 is always
    // inserted as 7, 12, 30.
    QList<qint64> ids(marcadas.begin(), marcadas.end());
    std::sort(ids.begin(), ids.end());
    for (qint64 id : ids) InsereClausulaIn(1, id);
}

// The keys of a selection's rows (the cursor left on its last row).
QSet<qint64> Chaves(data::TDataSet &selecao, const QString &campo) {
    // A closed selection, or one without the asked field, gives an empty set, which the callers
    // then apply as "nothing ticked".
    QSet<qint64> ids;
    if (!selecao.Active() || !selecao.FindField(campo)) return ids;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) ids.insert(selecao.FieldByName(campo).AsLargeInt());
    return ids;
}

// A list reopened with the ticks on the rows of `ids` it still holds.
void Reabre(data::TQuery &lista, QSet<qint64> &marcadas, const QString &campoId, const QSet<qint64> &ids) {
    // With the list closed there are no rows to write, so the keys are only remembered in the set.
    // They are not checked against the table here, and the next opening rebuilds the set from the
    // SEL column.
    if (!lista.Active()) {
        marcadas = ids;
        return;
    }
    // Reopening runs AfterOpen, which empties `marcadas` before GravaSelecao ticks the rows again.
    // `ids` must therefore be a separate set and never `marcadas` itself. With ids 5 and 9 and a
    // reopened list holding 5 and 6, only 5 ends up ticked.
    lista.Close();
    lista.Open();
    TF_eDoc::GravaSelecao(lista, campoId, [&ids](int, qint64 id) { return ids.contains(id) ? 1 : 0; });
}

} // namespace

// Builds a grid over `lista` and ties the list's events to `marcadas`, so the set follows the
// ticks without the actions having to walk the rows. The handlers keep a reference to the set,
// which must live as long as the list, but they copy `campoId` and `aoMarcar`. The column array is
// read only during the call.
TDBGrid *TF_eDoc::criarGradeMarcada(const QString &nome, TTabSheet *aba, data::TDataSource &ds,
                                    data::TQuery &lista, QSet<qint64> &marcadas, const QString &campoId,
                                    const TColunaGrade *colunas, size_t n, std::function<void()> aoMarcar) {
    auto *grade = Make<TDBGrid>(this, nome, aba);
    grade->SetAlign(alClient);
    ds.SetDataSet(&lista);
    grade->SetDataSource(&ds);
    grade->SetOptions(grade->Options() | dgMultiSelect);
    for (size_t i = 0; i < n; ++i) {
        TColumn *col = grade->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(colunas[i].campo));
        col->Title()->SetCaption(QString::fromUtf8(colunas[i].titulo));
        col->SetWidth(colunas[i].largura);
        // only the tick is edited
        col->SetReadOnly(col->FieldName() != QLatin1String("SEL"));
    }
    // the ticks live in the list's cache, never in the table
    lista.CachedUpdates = true;
    // The set is rebuilt at each opening from the SEL values the query delivers: a list selecting
    // 0 starts empty, one selecting 1 starts full. The change handler is attached here because the
    // SEL field is looked up on the opened dataset. A query without SEL leaves the set empty.
    lista.AfterOpen = [&marcadas, campoId, aoMarcar](data::TDataSet *d) {
        marcadas.clear();
        data::TField *sel = d->FindField(QStringLiteral("SEL"));
        if (!sel) return;
        // a tick counts (and its handler runs) as soon as it changes
        sel->OnChange = [d, &marcadas, campoId, aoMarcar](data::TField *f) {
            // The row is still being edited at this moment, so the key comes from the current
            // record and the list must not be moved from here.
            const qint64 id = d->FieldByName(campoId).AsLargeInt();
            if (f->AsInteger() == 1)
                marcadas.insert(id);
            else
                marcadas.remove(id);
            // The set is updated even during a bulk write, and only the callback is held back.
            // Otherwise ticking 200 rows from code would refill the key list and requery the
            // buttons 200 times.
            if (aoMarcar && gravandoSelecao == 0) aoMarcar();
        };
        for (d->First(); !d->Eof(); d->Next())
            if (sel->AsInteger() == 1) marcadas.insert(d->FieldByName(campoId).AsLargeInt());
        d->First();
    };
    // Posting sets the same state again, which is harmless after OnChange because inserting or
    // removing a key twice changes nothing. A list whose AfterOpen is replaced, and so has no
    // OnChange handler, depends on this one to keep its set.
    lista.AfterPost = [&marcadas, campoId](data::TDataSet *d) {
        const qint64 id = d->FieldByName(campoId).AsLargeInt();
        if (d->FieldByName(QStringLiteral("SEL")).AsInteger() == 1)
            marcadas.insert(id);
        else
            marcadas.remove(id);
    };
    return grade;
}

// `valor` receives the row's present tick and its key and returns the tick wanted. The writes go
// through Edit and Post, so the list's own handlers bring the tick set along and the caller does
// not update it. The buttons are not refreshed, as the callback stays silent here.
void TF_eDoc::GravaSelecao(data::TQuery &lista, const QString &campoId,
                           const std::function<int(int sel, qint64 id)> &valor) {
    if (!lista.Active() || lista.IsEmpty()) return;
    lista.CheckBrowseMode();
    const data::TBookmark b = lista.GetBookmark();
    lista.DisableControls();
    ++gravandoSelecao;
    try {
        for (lista.First(); !lista.Eof(); lista.Next()) {
            data::TField &sel = lista.FieldByName(QStringLiteral("SEL"));
            const int v = valor(sel.AsInteger(), lista.FieldByName(campoId).AsLargeInt());
            // Rows that already have the wanted value are not edited, which spares a post and its
            // event for each of them.
            if (v == sel.AsInteger()) continue;
            lista.Edit();
            sel.SetAsInteger(v);
            lista.Post();
        }
    } catch (...) {
        // The counter is shared by all the lists. If it stayed raised after an error, no later
        // tick in any list would run its callback.
        --gravandoSelecao;
        lista.EnableControls();
        throw;
    }
    --gravandoSelecao;
    if (lista.BookmarkValid(b)) lista.GotoBookmark(b);
    lista.EnableControls();
}

void TF_eDoc::criarGradesListas() {
    static const TColunaGrade romaneio[] = {
        {"SEL", "", 24},           {"SEQUENCIAL_ROMANEIO", "Romaneio", 70}, {"SERIE", "Série", 40},
        {"NUMERO_NOTA", "Nota", 70}, {"DESCRICAO_SITUACAO", "Situação", 90}, {"REENTREGA", "Reentrega", 70},
        {"DATA_EMISSAO", "Emissão", 130}, {"PESO_BRUTO", "Peso Bruto", 80}, {"VALOR_TOTAL", "Valor Total", 90},
        {"CHAVE_ACESSO", "Chave Acesso", 300},
    };
    static const TColunaGrade cte[] = {
        {"SEL", "", 24},          {"ESPECIE", "Esp", 40},
        {"SERIE", "Série", 40},   {"NUMERO_CTE", "Documento", 70},
        {"DESCRICAO_SITUACAO", "Situação", 90}, {"DATA_EMISSAO", "Emissão", 130},
        {"VALOR_TOTAL_CARGA", "Valor Carga", 90}, {"CHAVE_ACESSO", "Chave Acesso", 300},
    };
    // The queries only receive their text here. They are opened by abrirListas, which supplies the
    // EMPRESA parameter that these three texts require.
    Q_Romaneio.SetSQLText(SqlRomaneio(false));
    Q_CTe.SetSQLText(SqlCTe(false));
    Q_Viagem.SetSQLText(SqlCTe(true));
    // The empty last argument means that ticking an invoice of this list only updates
    // RomaneioMarcadas, whereas a tick in the two CT-e lists also refreshes the buttons.
    DBTVRomaneio = criarGradeMarcada(QStringLiteral("DBTVRomaneio"), TabSheetRomaneio, DS_Romaneio, Q_Romaneio,
                                     RomaneioMarcadas, QStringLiteral("ID_NOTA_FISCAL"), romaneio, {});
    // The callback passes a null sender, which is fine because the handler ignores its argument.
    cxGridDBTCTeAvulso =
        criarGradeMarcada(QStringLiteral("cxGridDBTCTeAvulso"), TabSheetCTe, DS_CTe, Q_CTe, CTeAvulsoMarcados,
                          QStringLiteral("ID_CTE"), cte, [this] { cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(nullptr); });
    cxGridDBTViagem =
        criarGradeMarcada(QStringLiteral("cxGridDBTViagem"), TabSheetViagem, DS_Viagem, Q_Viagem, CTeViagemMarcados,
                          QStringLiteral("ID_CTE"), cte, [this] { cxGridDBTViagemSelPropertiesEditValueChanged(nullptr); });

    // The group stays hidden until atualizarListaMantendoSelecao finds that the first reselected
    // invoice has situation C.
    GroupBoxCancelamento = Make<TGroupBox>(this, QStringLiteral("GroupBoxCancelamento"), TabSheetNFe);
    GroupBoxCancelamento->SetCaption(QStringLiteral("Cancelamento"));
    GroupBoxCancelamento->SetAlign(alBottom);
    GroupBoxCancelamento->SetHeight(60);
    GroupBoxCancelamento->SetVisible(false);
    auto *painel = Make<TPanel>(this, QStringLiteral("PanelChaveAcesso"), TabSheetNFe);
    painel->SetAlign(alBottom);
    painel->SetHeight(22);
    // DBText4 and DBText18 show the same field of the same source, so both follow the current row
    // of the invoice list, and both open the same copy menu.
    DBText4 = Make<TDBText>(this, QStringLiteral("DBText4"), painel);
    DBText4->SetBounds(4, 3, 320, 15);
    DBText4->SetDataSource(&DS_NFe);
    DBText4->SetDataField(QStringLiteral("CHAVE_ACESSO"));
    DBText18 = Make<TDBText>(this, QStringLiteral("DBText18"), GroupBoxCancelamento);
    DBText18->SetBounds(8, 20, 320, 15);
    DBText18->SetDataSource(&DS_NFe);
    DBText18->SetDataField(QStringLiteral("CHAVE_ACESSO"));
    ppChaveAcesso = Make<TPopupMenu>(this, QStringLiteral("ppChaveAcesso"));
    CopiarChaveAcesso1 = AddItem(this, ppChaveAcesso, QStringLiteral("CopiarChaveAcesso1"),
                                 QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->OnClick = [this](TObject *s) { CopiarChaveAcesso1Click(s); };
    DBText4->OnClick = [this](TObject *s) { DBText4Click(s); };
    DBText18->OnClick = [this](TObject *s) { DBText4Click(s); };
}

// The join accepts either link between the two tables. A pair that satisfies both still gives one
// row, while an invoice matching several NOTA_SAIDA rows gives one row for each. Only the variant
// for the company has the EMPRESA parameter, so a caller asking for key 14 has nothing to bind and
// must fill that key list beforehand.
QString TF_eDoc::SqlRomaneio(bool manifestosDaChave14) {
    // the invoices of the company's load manifests, or of the manifests
    // listed under key 14 (of any company)
    return QStringLiteral(
               "SELECT 0 AS SEL, N.ID_NOTA_FISCAL, S.SEQUENCIAL_ROMANEIO, N.SERIE, N.NUMERO_NOTA, N.SITUACAO,\n"
               "       vorna_nfe.descricao_situacao(N.SITUACAO) AS DESCRICAO_SITUACAO,\n"
               "       CASE WHEN COALESCE(S.REENTREGA, 0) = 1 THEN 'Sim' ELSE 'Não' END AS REENTREGA,\n"
               "       N.DATA_EMISSAO, S.PESO_BRUTO, S.VALOR_TOTAL, N.CHAVE_ACESSO, N.CODIGO_EMPRESA\n"
               "  FROM VORNA_NFE.NOTA_FISCAL N\n"
               "  JOIN VORNA_MAT.NOTA_SAIDA S\n"
               "    ON S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL OR N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n") +
           (manifestosDaChave14
                ? QStringLiteral(" WHERE S.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 14)\n")
                : QStringLiteral(" WHERE N.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) AND S.SEQUENCIAL_ROMANEIO IS NOT NULL\n")) +
           QStringLiteral(" ORDER BY S.SEQUENCIAL_ROMANEIO, N.NUMERO_NOTA");
}

void TF_eDoc::abrirListas(qint64 empresa) {
    // Zero stands for the current company.
    if (empresa == 0) empresa = EmpresaAtual().toLongLong();
    Q_Romaneio.Close();
    // The key 14 variant has no EMPRESA parameter, so the company text is put back before the loop
    // binds that parameter on every query.
    Q_Romaneio.SetSQLText(SqlRomaneio(false));
    // Each query is closed before its parameter changes and then opened again, so for the lists
    // built by criarGradeMarcada the ticks start afresh from SEL.
    for (data::TQuery *q : {&Q_NFe, &Q_Romaneio, &Q_CTe, &Q_Viagem}) {
        q->Close();
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->Open();
    }
}

// ---------------------------------------------------------------- selections

void TF_eDoc::selecionarNotasRomaneio() {
    // The count belongs to the present selection and restarts at each call. It needs the REENTREGA
    // column of each ticked row, so this list is walked, while the CT-e selections below take only
    // the keys from their sets. Key list 1 is expected to be cleared by the caller.
    V_QtdeReentradaSelecionado = 0;
    AdicionaMarcadas(Q_Romaneio, QStringLiteral("ID_NOTA_FISCAL"), RomaneioMarcadas, [this](data::TDataSet &d) {
        if (d.FieldByName(QStringLiteral("REENTREGA")).AsString() == QLatin1String("Sim"))
            ++V_QtdeReentradaSelecionado;
    });
}

void TF_eDoc::selecionarCTeViagem() { AdicionaChaves(CTeViagemMarcados); }

void TF_eDoc::selecionarCTeAvulso() { AdicionaChaves(CTeAvulsoMarcados); }

// Reads the CT-e named in key list 1, which has to be filled first; an empty list gives an empty
// query. The returned reference is a member that the next call closes and reopens, so rows must
// not be kept across calls. The LEFT JOIN keeps a CT-e without a category, with its outside-system
// flag read as 0.
data::TQuery &TF_eDoc::selecionarCTe() {
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.SetSQLText(QStringLiteral(
        "SELECT C.ID_CTE, C.NUMERO_CTE, C.SERIE, C.CHAVE_ACESSO, C.SITUACAO, C.CODIGO_EMPRESA,\n"
        "       COALESCE(C.ESPECIE, 'CTe') AS ESPECIE, COALESCE(C.DOCUMENTO_MANUAL, 0) AS DOCUMENTO_MANUAL,\n"
        "       COALESCE(K.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) AS DOCUMENTO_EMITIDO_FORA_SISTEMA\n"
        "  FROM VORNA_FIS.CTE C\n"
        "  LEFT JOIN VORNA_FIS.CATEGORIA_CTE K ON K.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
        " WHERE C.ID_CTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY C.NUMERO_CTE"));
    Q_CTeSelecionado.Open();
    return Q_CTeSelecionado;
}

// The keys are copied out of the selection before any list is reopened, and the active tab decides
// which list and which key field apply. Tabs other than MDF-e, load manifest and NF-e are left
// untouched. Errors end in the log and do not reach the caller.
void TF_eDoc::atualizarListaMantendoSelecao(data::TDataSet &selecao) {
    try {
        TTabSheet *aba = PageControl1->ActivePage();
        if (aba == TabSheetMDFe) {
            reselecionarMDFe(Chaves(selecao, QStringLiteral("ID_MDFE")));
            return;
        }
        const QSet<qint64> ids = Chaves(selecao, QStringLiteral("ID_NOTA_FISCAL"));
        if (aba == TabSheetRomaneio) {
            Reabre(Q_Romaneio, RomaneioMarcadas, QStringLiteral("ID_NOTA_FISCAL"), ids);
            return;
        }
        if (aba != TabSheetNFe) return;
        if (Q_NFe.Active()) {
            Q_NFe.Close();
            Q_NFe.Open();
        }
        // the ticks stay on the invoices the list still holds
        NFeMarcadas.clear();
        // Only the first match in list order sets this. With no invoice left it stays empty, so
        // the cancellation group is hidden.
        QString situacao;
        if (Q_NFe.Active())
            for (Q_NFe.First(); !Q_NFe.Eof(); Q_NFe.Next()) {
                const qint64 id = Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
                if (!ids.contains(id)) continue;
                if (NFeMarcadas.isEmpty())
                    situacao = Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString();
                NFeMarcadas.insert(id);
            }
        // the cancellation group of the (first) reselected invoice
        GroupBoxCancelamento->SetVisible(situacao == QLatin1String("C"));
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

void TF_eDoc::atualizarListaCTeMantendoSelecao(data::TDataSet &selecao) {
    try {
        // The one selection is applied to both CT-e lists. Each list ticks only the keys it holds,
        // so with keys 10 on a trip and 11 off one, 10 is ticked in the trip list and 11 in the
        // stand-alone list.
        const QSet<qint64> ids = Chaves(selecao, QStringLiteral("ID_CTE"));
        Reabre(Q_CTe, CTeAvulsoMarcados, QStringLiteral("ID_CTE"), ids);
        Reabre(Q_Viagem, CTeViagemMarcados, QStringLiteral("ID_CTE"), ids);
    } catch (const data::Exception &e) {
        exibirLog(e.Message(), clRed);
    }
}

TF_eDoc::TDadosNotaFiscal TF_eDoc::DadosNotaFiscal(data::TDataSet &query) {
    // Only the key is taken from the caller's current row, and the rest is read from the table. An
    // invoice that is not found gives back the structure without its number, series and key filled
    // in.
    TDadosNotaFiscal d;
    data::TQuery nota;
    nota.SetSQLText(QStringLiteral("SELECT NUMERO_NOTA, SERIE, CHAVE_ACESSO FROM VORNA_NFE.NOTA_FISCAL\n"
                                   " WHERE ID_NOTA_FISCAL = CAST(:ID AS NUMERIC)"));
    nota.ParamByName(QStringLiteral("ID")).SetValue(query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
    nota.Open();
    if (!nota.IsEmpty()) {
        d.numero = nota.FieldByName(QStringLiteral("NUMERO_NOTA")).AsString();
        d.serie = nota.FieldByName(QStringLiteral("SERIE")).AsString();
        d.chave = nota.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    }
    return d;
}

// ---------------------------------------------------------------- CT-e selection

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TObject *) {
    // Key list 1 is emptied first so that it holds the ticks of this list alone. Ticks left in the
    // other CT-e list do not mix into the selection or affect the buttons.
    LimpaClausulaIn(1);
    selecionarCTeViagem();
    habilitarBotoesSelecaoCTe();
}

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TObject *) {
    LimpaClausulaIn(1);
    selecionarCTeAvulso();
    habilitarBotoesSelecaoCTe();
}

void TF_eDoc::habilitarBotoesSelecaoCTe() {
    data::TQuery &q = selecionarCTe();
    // The selection is ordered by number, so the highest-numbered CT-e decides the buttons for all
    // of them. With 100 as CTe and 101 as CT ticked, the paper rules apply. An empty selection
    // gives an empty species and falls to the last branch, which passes false for both settings.
    q.Last();
    const QString especie = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("ESPECIE")).AsString();
    if (especie == QLatin1String("CTe")) {
        habilitarBotoesEdoc(true, true);
    } else if (especie == QLatin1String("CT")) {
        // a paper CT is only printed
        btnImprime->SetEnabled(true);
        btnPreview->SetEnabled(true);
        for (TButton *b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenviaEmail, btnExportaXML,
                           btnInutiliza, btnDocumentos, btnCertificados})
            b->SetEnabled(false);
        btnTermoCompromisso->SetVisible(false);
    } else {
        habilitarBotoesEdoc(false, false);
    }
    // This comes after the branches because they set the same button: a paper CT has just had
    // Cancel disabled, and the outside-system flag of that same last row enables it again.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).AsInteger() == 1)
        btnCancela->SetEnabled(true);
}

// ---------------------------------------------------------------- access key

void TF_eDoc::DBText4Click(TObject *) {
    // QCursor gives the position on the screen, not inside the control that was clicked.
    const QPoint p = QCursor::pos();
    ppChaveAcesso->Popup(p.x(), p.y());
}

void TF_eDoc::CopiarChaveAcesso1Click(TObject *) {
    // The key copied is that of the invoice list's current row, whatever is ticked. Without a row
    // the clipboard keeps its content.
    if (!Q_NFe.Active() || Q_NFe.IsEmpty()) return;
    QGuiApplication::clipboard()->setText(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
}
