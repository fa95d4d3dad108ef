// Paper-form invoices: each selected invoice in keying is printed with the
// text template its order category names (the header from the invoice, the
// item band from its items), after the user confirmed the number of the first
// paper form, and becomes printed ('A'). The printing panel's buttons follow
// what may be done.
#include "edocs/manager/U_eDoc.h"

#include "edocs/manager/U_eDocDialogos.h"
#include "frame/U_Rotinas_Banco.h"
#include "payments/U_LayoutNotaFiscal.h"
#include "platform/report/ModeloRelatorio.h"
#include "platform/report/Report.h"

#include <QPrinter>

using namespace ui;

namespace {

data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

// The refusal message in validarSelecaoImpressao spells out 50 by itself, so a new limit has to be
// changed in both places.
constexpr int kMaximoNotasImpressao = 50;

} // namespace

void TF_eDoc::btnImprimeNotaClick(TObject *) { imprimirNotaLayout(selecionarNFe()); }

// Checks the selection in the database before anything is printed. It reads the keys stored in
// CLAUSULA_IN under CHAVE 1, not the query that imprimirNotaLayout walks, so both must describe
// the same selection. Each refusal shows its own message here; the caller only has to stop on
// false.
bool TF_eDoc::validarSelecaoImpressao() {
    bool valido = true;
    const qint64 selecionadas =
        Banco()->ExecuteScalar(QStringLiteral("SELECT count(*) FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1")).toLongLong();
    if (selecionadas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, {mbOK});
        valido = false;
    }
    // Exactly 50 invoices pass and 51 are refused. The early return spares the state check, so an
    // oversized selection gets one message only.
    if (selecionadas > kMaximoNotasImpressao) {
        MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), mtWarning, {mbOK});
        return false;
    }
    // One invoice outside 'D' is enough to refuse the whole selection, so the query stops at the
    // first it finds; a null scalar means there was none. COALESCE turns a missing SITUACAO into '
    // ', because NULL <> 'D' is not true in SQL and such an invoice would slip through. With
    // nothing selected no row matches, so the empty selection gets no second message.
    const bool foraDeDigitacao =
        !Banco()
             ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_NFE.NOTA_FISCAL N\n"
                                            " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN"
                                            " WHERE CHAVE = 1)\n"
                                            "   AND COALESCE(N.SITUACAO, ' ') <> 'D' LIMIT 1"))
             .isNull();
    if (foraDeDigitacao) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!"), mtWarning, {mbOK});
        valido = false;
    }
    return valido;
}

// The layout form is created only to reach its SetCustomForm and is not shown. The guard frees it
// even when that call throws.
void TF_eDoc::AtribuiPropriedadesImpressora() {
    auto *layout = CreateForm<TF_LayoutNotaFiscal>(this);
    const auto libera = qScopeGuard([layout] { layout->Free(); });
    layout->SetCustomForm(QStringLiteral("Custom"), 18, 18);
}

// Starts each invoice with a blank report and a freshly determined printer name. An empty
// ImpressoraNotaLayout afterwards means the user has no preference, and imprimirNotaLayout then
// leaves the printer as it is.
void TF_eDoc::CriaNovoReport() {
    // Destroys the old report before the new one is built; a plain assignment would have both
    // alive for a moment.
    CurrentReport.reset();
    CurrentReport = std::make_unique<report::TReport>();
    ImpressoraNotaLayout.clear();
    // The preferences are queried only while the dataset is closed. Left open, it serves the
    // following invoices of the run too, so a changed preference is seen only after something
    // closes it.
    if (!Q_UsuarioPreferencias.Active()) {
        Q_UsuarioPreferencias.SetSQLText(QStringLiteral(
            "SELECT P.ID_ENTIDADE, P.UTILIZA_IMPRESSAO_EDOC, P.IMPRESSORA FROM VORNA.USUARIO_PREFERENCIAS P\n"
            " WHERE P.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM VORNA_RH.FUNCIONARIO F\n"
            "                         WHERE upper(F.USERNAME) = upper(CURRENT_USER) LIMIT 1)"));
        Q_UsuarioPreferencias.Open();
    }
    if (!Q_UsuarioPreferencias.IsEmpty())
        ImpressoraNotaLayout = Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString().trimmed();
}

// Must run after CriaNovoReport, which destroys the report bound to these two queries; closing
// them first would take the data from under a live report.
void TF_eDoc::removerDadosRelatorioNota() {
    // the queries stay; the report that read them is gone
    Q_ItemNota.Close();
    Q_NotaFiscal.Close();
}

// The header: the invoice with its recipient, category, payment condition and
// term ("30/60"), the amount in words, the value-added tax of its items by
// rate (the amounts include the tax: 5 % is 1/21 of its base, 10 % 1/11,
// each rounded to cents), the load manifest's carrier, vehicle and driver, the
// export order's fields with its containers, and the company's footer. The
// items: their base under their rate (exempt, 5, 10) and a description line.
void TF_eDoc::prepararDadosRelatorioNota(qint64 IdNotaFiscal) {
    // The LEFT JOINs keep the invoice when it has no order, manifest or carrier; those fields are
    // just null. The lateral subquery aggregates without GROUP BY, so it yields one row even for
    // an invoice without items, with totals of 0. Items of 210.00 at 5 % and 110.00 at 10 % give
    // 210 / 21 = 10.00 and 110 / 11 = 10.00, hence VALOR_IVA_TOTAL 20.00; it adds the rounded
    // parts so that the printed figures agree. A category without a layout gives 0, which
    // imprimirNotaLayout treats as not registered.
    Q_NotaFiscal.SetSQLText(QStringLiteral(
        "SELECT N.ID_NOTA_FISCAL::bigint AS ID_NOTA_FISCAL, N.CODIGO_EMPRESA::int AS CODIGO_EMPRESA, N.SERIE,\n"
        "       N.NUMERO_NOTA::bigint AS NUMERO_NOTA,\n"
        "       COALESCE(N.NUMERO_DOCUMENTO, N.NUMERO_NOTA)::bigint AS NUMERO_DOCUMENTO, N.SITUACAO, N.DATA_EMISSAO,\n"
        "       N.DATA_SAIDA_ENTRADA, N.OBSERVACOES, N.CATEGORIA, N.VALOR_TOTAL,\n"
        "       E.NOME AS NOME_DESTINATARIO, E.CPF_CNPJ AS DOCUMENTO_DESTINATARIO, E.ENDERECO AS ENDERECO_DESTINATARIO,\n"
        "       E.NUMERO AS NUMERO_DESTINATARIO, E.BAIRRO AS BAIRRO_DESTINATARIO, E.CIDADE AS CIDADE_DESTINATARIO,\n"
        "       E.UF AS UF_DESTINATARIO,\n"
        "       vorna.extenso(COALESCE(N.VALOR_TOTAL, 0)) AS VALOR_EXTENSO,\n"
        "       vorna.extenso_espanhol(COALESCE(N.VALOR_TOTAL, 0)) AS VALOR_EXTENSO_ESPANHOL,\n"
        "       vorna.extenso_ingles(COALESCE(N.VALOR_TOTAL, 0)) AS VALOR_EXTENSO_INGLES,\n"
        "       COALESCE(C.ID_LAYOUT_NOTA_FISCAL, 0) AS ID_LAYOUT_NOTA_FISCAL, C.DESCRICAO AS DESC_CATEGORIA,\n"
        "       CP.DESCRICAO AS CONDICAO_PAGAMENTO,\n"
        "       (SELECT string_agg(PC.DIAS::text, '/' ORDER BY PC.DIAS) FROM VORNA_VEN.PARCELA_CONDICAO PC\n"
        "         WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO) AS PRAZO_PAGAMENTO,\n"
        "       IVA.TOTAL_EXENTA, IVA.TOTAL_GRAVADA_5, IVA.TOTAL_GRAVADA_10,\n"
        "       ROUND(IVA.TOTAL_GRAVADA_5 / 21, 2) AS VALOR_IVA_5, ROUND(IVA.TOTAL_GRAVADA_10 / 11, 2) AS VALOR_IVA_10,\n"
        "       ROUND(IVA.TOTAL_GRAVADA_5 / 21, 2) + ROUND(IVA.TOTAL_GRAVADA_10 / 11, 2) AS VALOR_IVA_TOTAL,\n"
        "       R.SEQUENCIAL_ROMANEIO::bigint AS SEQUENCIAL_ROMANEIO, V.PLACA AS PLACA_VEICULO,\n"
        "       V.DESCRICAO AS DESCRICAO_VEICULO, M.NOME AS NOME_MOTORISTA, T.RAZAO_SOCIAL AS NOME_TRANSPORTADORA,\n"
        "       T.CGC AS DOCUMENTO_TRANSPORTADORA,\n"
        "       P.INCOTERM, P.NAVIO, P.NUMERO_INVOICE,\n"
        "       (SELECT string_agg(K.NUMERO_CONTAINER, ', ' ORDER BY K.ID_CONTAINER) FROM VORNA_VEN.CONTAINER K\n"
        "         WHERE K.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) AS CONTAINER,\n"
        "       PN.TEXTO_RODAPE_FORMULARIO AS TEXTO_RODAPE\n"
        "  FROM VORNA_NFE.NOTA_FISCAL N\n"
        "  LEFT JOIN VORNA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = N.ID_ENTIDADE_DESTINO\n"
        "  LEFT JOIN VORNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
        "  LEFT JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "  LEFT JOIN VORNA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "  LEFT JOIN VORNA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
        "  LEFT JOIN VORNA_FRO.EQUIPAMENTO V ON V.CODIGO = R.CODIGO_VEICULO\n"
        "  LEFT JOIN VORNA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
        "  LEFT JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN VORNA_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  CROSS JOIN LATERAL (\n"
        "    SELECT COALESCE(SUM(I.VALOR_TOTAL) FILTER (WHERE COALESCE(I.PERCENTUAL_IVA, 0) = 0), 0)::numeric(15,2)\n"
        "             AS TOTAL_EXENTA,\n"
        "           COALESCE(SUM(I.VALOR_TOTAL) FILTER (WHERE I.PERCENTUAL_IVA = 5), 0)::numeric(15,2) AS TOTAL_GRAVADA_5,\n"
        "           COALESCE(SUM(I.VALOR_TOTAL) FILTER (WHERE I.PERCENTUAL_IVA = 10), 0)::numeric(15,2) AS TOTAL_GRAVADA_10\n"
        "      FROM VORNA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL) IVA\n"
        " WHERE N.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC) AND N.TIPO_DOCUMENTO = 1"));
    Q_NotaFiscal.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(IdNotaFiscal);
    Q_NotaFiscal.Open();
    // Each CASE without ELSE leaves null in the columns of the other rates, so an item fills only
    // the column of its own rate. A null PERCENTUAL_IVA counts as exempt, as in the header's
    // totals. concat_ws skips null parts, so a missing code leaves no dangling " - ".
    Q_ItemNota.SetSQLText(QStringLiteral(
        "SELECT I.ID_ITEM_NOTA, I.CODIGO_PRODUTO, I.DESCRICAO_PRODUTO, I.UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO,\n"
        "       I.VALOR_UNITARIO, I.VALOR_TOTAL, I.NCM, I.CST, COALESCE(I.PERCENTUAL_IVA, 0) AS PERCENTUAL_IVA,\n"
        "       CASE WHEN COALESCE(I.PERCENTUAL_IVA, 0) = 0 THEN I.VALOR_TOTAL END AS VALOR_EXENTA,\n"
        "       CASE WHEN I.PERCENTUAL_IVA = 5 THEN I.VALOR_TOTAL END AS VALOR_GRAVADA_5,\n"
        "       CASE WHEN I.PERCENTUAL_IVA = 10 THEN I.VALOR_TOTAL END AS VALOR_GRAVADA_10,\n"
        "       concat_ws(' - ', I.CODIGO_PRODUTO::text, I.DESCRICAO_PRODUTO) AS DESCRICAO_ITEM\n"
        "  FROM VORNA_NFE.ITEM_NOTA I\n"
        " WHERE I.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC)\n"
        " ORDER BY I.ID_ITEM_NOTA"));
    Q_ItemNota.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(IdNotaFiscal);
    Q_ItemNota.Open();
}

// Commits on its own for each invoice, so a failure later in the run cannot take back the state of
// one already on paper. On failure the transaction is rolled back before the error goes on,
// leaving the connection usable for the list refresh that follows.
void TF_eDoc::setarSituacaoNotaImpressa(qint64 IdNotaFiscal) {
    data::TDatabase *db = Banco();
    try {
        db->Execute(QStringLiteral("UPDATE VORNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = $1"),
                    {IdNotaFiscal});
        db->Commit();
    } catch (const data::Exception &e) {
        if (db->InTransaction()) db->Rollback();
        throw data::Exception(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r") + e.Message());
    }
}

// Prints the selection one invoice after another: validate, confirm the first number, then per
// invoice load the data, build the report, print it and mark it. Any failure ends the run instead
// of skipping to the next invoice, since the paper forms are consumed in sequence.
void TF_eDoc::imprimirNotaLayout(data::TQuery &Selecao) {
    if (!validarSelecaoImpressao()) return;
    // Placed after the validation, so a refused selection leaves the list alone, while every later
    // exit, cancelled dialog and errors included, refreshes it. Guards run in reverse order, so
    // the dialog is freed before the refresh.
    const auto reabre = qScopeGuard([&] { atualizarListaMantendoSelecao(Selecao); });
    try {
        AtribuiPropriedadesImpressora();
        Selecao.First();
        auto *numero = CreateForm<TF_eDocValidaNumeroNota>(this);
        const auto libera = qScopeGuard([numero] { numero->Free(); });
        // Only the first invoice's number is confirmed. With no NUMERO_DOCUMENTO and a NUMERO_NOTA
        // of 1234, the user must type 1234.
        numero->v_numero_nota =
            Banco()
                ->ExecuteScalar(QStringLiteral("SELECT COALESCE(NUMERO_DOCUMENTO, NUMERO_NOTA) FROM VORNA_NFE.NOTA_FISCAL"
                                               " WHERE ID_NOTA_FISCAL = $1"),
                                {Selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt()})
                .toLongLong();
        if (numero->ShowModal() != mrOk) return;
        for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
            const qint64 id = Selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt();
            // The order of these three calls matters: the old report goes first, then the queries
            // it read are closed, and only then are they loaded for this invoice.
            CriaNovoReport();
            removerDadosRelatorioNota();
            prepararDadosRelatorioNota(id);
            // Stays 0 when the header query found nothing, for instance because TIPO_DOCUMENTO is
            // not 1; the layout check below then stops the run.
            const qint64 layout = Q_NotaFiscal.IsEmpty()
                                      ? 0
                                      : Q_NotaFiscal.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).AsLargeInt();
            ppQ_Reports.Close();
            ppQ_Reports.SetSQLText(QStringLiteral("SELECT * FROM VORNA_FIS.LAYOUT_NOTA_FISCAL\n"
                                                  " WHERE ID_LAYOUT_NOTA_FISCAL = CAST(:ID_LAYOUT_NOTA_FISCAL AS NUMERIC)"));
            ppQ_Reports.ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).SetValue(layout);
            ppQ_Reports.Open();
            const QString categoria =
                Q_NotaFiscal.IsEmpty() ? QString() : Q_NotaFiscal.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString();
            if (layout <= 0 || ppQ_Reports.IsEmpty()) {
                MessageDlg(QStringLiteral("Layout não cadastrado na Categoria ") + categoria +
                               QStringLiteral("! Por favor, verifique!"),
                           mtError, {mbOK});
                // Leaves the whole run, not just this invoice. Those before it are already
                // committed as 'A', while this one and the rest keep their state.
                return;
            }
            // a template of another format names its category
            std::unique_ptr<report::TReport> r;
            try {
                // The template finds its data under these two names, so they must match the ones
                // used inside the stored layouts. The report works on the form's own queries,
                // which therefore have to stay open until printing is over.
                r = modelo::MontaRelatorio(ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).AsString(),
                                           {QStringLiteral("RBpp_NotaFiscal"), &Q_NotaFiscal},
                                           {QStringLiteral("RBpp_ItemNota"), &Q_ItemNota});
            } catch (const data::Exception &e) {
                throw data::Exception(QStringLiteral("O layout \"%1\" da Categoria %2 não pôde ser lido: %3")
                                          .arg(ppQ_Reports.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                                               categoria, e.Message()));
            }
            CurrentReport = std::move(r);
            CurrentReport->Name = ppQ_Reports.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            CurrentReport->DeviceType = QStringLiteral("Printer");
            CurrentReport->ShowPrintDialog = false;
            // When this callable is set it receives the finished report in place of any printer,
            // and the invoice is still marked as printed afterwards.
            if (ImprimeRelatorioNota) {
                ImprimeRelatorioNota(*CurrentReport);
            } else if (QPrinter *p = impressao::ImpressoraAtual()) {
                // The preferred printer is applied only to native output: in Qt, naming a valid
                // printer switches a PDF printer to native format, and an empty name switches to
                // PDF.
                if (!ImpressoraNotaLayout.isEmpty() && p->outputFormat() == QPrinter::NativeFormat)
                    p->setPrinterName(ImpressoraNotaLayout);
                CurrentReport->PrintToPrinter(*p);
            } else {
                CurrentReport->Print();
            }
            // Reached only when printing returned without an exception, so an invoice whose
            // printing failed stays in 'D' and can be selected again.
            setarSituacaoNotaImpressa(id);
        }
    } catch (const data::EAbort &) {
        // the refusal showed its message
    } catch (const data::Exception &e) {
        // the run ends here; the invoices printed so far stay printed
        MessageDlg(e.Message(), mtError, {mbOK});
    }
}

// With (false, false) all four buttons are off, as during a cancellation. With (false, true) only
// the documents and receipt buttons work. With (true, false) all are on, except that the
// paper-form cancellation also needs the TabSheetRomaneio page to be active. If one of the buttons
// does not exist, nothing is changed.
void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    for (TButton *b : {BtnCancelaIntegral, BtnCancelaFormulario, btnDocumentos, btnComprovante})
        if (!b) return;
    BtnCancelaIntegral->SetEnabled(habilitar);
    BtnCancelaFormulario->SetEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
    btnDocumentos->SetEnabled(habilitar || habilitarCasoException);
    btnComprovante->SetEnabled(habilitar || habilitarCasoException);
}

// ---------------------------------------------------------------- cancellations

void TF_eDoc::BtnCancelaIntegralClick(TObject *) { cancelarImpressao(0); }

void TF_eDoc::BtnCancelaFormularioClick(TObject *) { cancelarImpressao(1); }

// Stops the caller through EAbort after showing the message; cancelarImpressao catches it
// silently, so the user is not told twice.
void TF_eDoc::verificaSelecaoCancelamento(data::TQuery &Selecao) {
    if (!Selecao.IsEmpty()) return;
    MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), mtWarning, {mbOK});
    throw data::EAbort();
}

void TF_eDoc::gerenciaCancelamento(data::TQuery &Selecao, TF_eDocCancelamento &Dialogo) {
    Dialogo.ShowModal();
    // The flag in Cancelamento decides, not the result of ShowModal. cancelarImpressao sets it to
    // false beforehand, so closing the dialog without an answer cancels nothing.
    if (!Cancelamento.cancelamento_nota) return;
    // each invoice on its own: one in another state only warns
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
        cancelarNotaImpressa(Selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
}

// Shared by both cancel buttons; pImprime only travels to the dialog's imprime field. The controls
// are enabled again at the end on the normal path and after both kinds of caught exception, also
// when the user answered no.
void TF_eDoc::cancelarImpressao(int pImprime) {
    data::TQuery &selecao = selecionarNFe();
    try {
        verificaSelecaoCancelamento(selecao);
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mtConfirmation, {mbYes, mbNo}) ==
            mrYes) {
            auto *dialogo = new TF_eDocCancelamento(this, this);
            const auto libera = qScopeGuard([dialogo] { dialogo->Free(); });
            dialogo->imprime = pImprime;
            // The previous answer is wiped before the dialog opens; otherwise an old justification
            // and a flag still true would cancel the new selection even if the user backed out.
            Cancelamento.justificativa.clear();
            Cancelamento.cancelamento_nota = false;
            habilitaControlesImpressao(false, false);
            gerenciaCancelamento(selecao, *dialogo);
            if (Cancelamento.cancelamento_nota && TabSheetNFe->TabVisible()) {
                GroupBoxCancelamento->SetVisible(true);
                GroupBoxCancelamento->SetHeight(50);
                PnlProtocolo->SetVisible(false);
            }
        }
    } catch (const data::EAbort &) {
        // the check showed its message
    } catch (const data::Exception &e) {
        // Invoices handled before the failing one are already committed as cancelled, so the list
        // is reread before the error is logged.
        atualizarListaMantendoSelecao(selecao);
        exibirLog(QString());
        exibirLog(e.Message(), clRed);
    }
    habilitaControlesImpressao(true, false);
}

// Cancels one invoice in a transaction of its own. A wrong state only warns and returns, letting
// the loop in gerenciaCancelamento go on, whereas a database error is thrown and ends that loop.
void TF_eDoc::cancelarNotaImpressa(qint64 IdNotaFiscal) {
    Q_cancelamento.Close();
    Q_cancelamento.SetSQLText(QStringLiteral(
        "SELECT N.ID_NOTA_FISCAL, N.NUMERO_NOTA, N.SERIE, N.SITUACAO, N.JUSTIFICATIVA_CANCELAMENTO, N.DATA_EMISSAO,\n"
        "       COALESCE(N.DATA_CANCELAMENTO, vorna.data_servidor()) AS DATA_CANCELAMENTO_NFE\n"
        "  FROM VORNA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = CAST(:ID AS NUMERIC)"));
    Q_cancelamento.ParamByName(QStringLiteral("ID")).SetValue(IdNotaFiscal);
    Q_cancelamento.Open();
    // The state is read again for each invoice, because the list on screen may be older than the
    // database. An invoice that no longer exists gets the same warning.
    if (Q_cancelamento.IsEmpty() || Q_cancelamento.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("A")) {
        MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
                                  "\"Impressa\"!"),
                   mtWarning, {mbOK});
        return;
    }
    data::TDatabase *db = Banco();
    try {
        if (!Cancelamento.cancelamento_nota) return;
        // Joins a transaction that is already open instead of starting a second one; the commit
        // below then closes that one too.
        if (!db->InTransaction()) db->StartTransaction();
        // The date is the cancellation date already stored or, without one, the server's, so the
        // workstation's clock plays no part. Only the day is passed on, without the time.
        cancelarNFeBanco(IdNotaFiscal, Q_cancelamento.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime().date());
        db->Commit();
    } catch (const data::Exception &e) {
        // rolled back first: the failed transaction would refuse the setting's read
        if (db->InTransaction()) db->Rollback();
        // The setting decides only whether this extra message appears; the error is thrown on in
        // either case and reaches the log through cancelarImpressao.
        if (LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada "
                                      "em vermelho no campo \"\"Progresso\"\" !"),
                       mtError, {mbOK});
        throw data::Exception(e.Message());
    }
}
