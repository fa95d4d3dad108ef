// The fuel supply orders of the trips of the selected CT-e, printed two to a
// half sheet with a cutting line between them, and the small checks the
// manager's cancellations, sends and prints run first: return occurrences,
// receipts of a CT-e, open titles of invoices, the chosen printer, the
// billing day of a load manifest's invoices and the EFD items of a manifest.
#include "edocs/manager/U_eDoc.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Preview.h"
#include "platform/report/Report.h"

#include <QPrinterInfo>

using namespace ui;

namespace {

// Builds and prints the fuel supply orders and answers yes-or-no questions about documents with
// short database lookups. The printing path fills key list 5 with the selected CT-e, and the
// report's query reads its orders back through that list. The report is built once and kept by the
// form, so a later print reopens the query on it; its two BeforePrint handlers then load the logo
// and switch the cutting line. The checks are independent of the report and mostly go through one
// helper that asks whether a row exists. The open titles check relies on key list 9 having been
// filled by its caller.
data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

// True when the first value of the query comes back non-null. The queries passed here select the
// constant 1, so a null can mean just one thing, that no row matched. A query selecting a nullable
// column would blur the two cases.
bool Existe(const QString &sql, const QVariantList &valores = {}) {
    return !Banco()->ExecuteScalar(sql, valores).isNull();
}

} // namespace

// ---------------------------------------------------------------- printer options

void TF_eDoc::criarOpcoesImpressora() {
    // the printer list, its switch and the paper-form buttons two by two
    Pnl_Impressao->SetBounds(780, 4, 200, 90);
    ComboBoxImpressoras->SetBounds(4, 4, 190, 21);
    // Entry 0 is a label and not a printer name: ImpressoraSelecionada answers blank for it. The
    // installed printers therefore start at index 1, and this entry has to stay first.
    ComboBoxImpressoras->Items()->Add(QStringLiteral("Impressora Padrão eDoc"));
    ComboBoxImpressoras->Items()->AddStrings(QPrinterInfo::availablePrinterNames());
    ComboBoxImpressoras->SetItemIndex(0);
    chkUtilizarGerenciadorEDoc = Make<TCheckBox>(this, QStringLiteral("chkUtilizarGerenciadorEDoc"), Pnl_Impressao);
    chkUtilizarGerenciadorEDoc->SetCaption(QStringLiteral("Utilizar Gerenciador eDoc"));
    chkUtilizarGerenciadorEDoc->SetBounds(4, 27, 190, 17);
    const auto botao = [this](const QString &nome, const QString &texto, int posicao) {
        auto *b = Make<TButton>(this, nome, Pnl_Impressao);
        b->SetCaption(texto);
        // Two columns, 96 apart, and rows 21 apart. Position 3 gives column 1 and row 1, so left 4
        // + 96 = 100 and top 46 + 21 = 67; its bottom edge at 87 still fits the panel's height of
        // 90.
        b->SetBounds(4 + (posicao % 2) * 96, 46 + (posicao / 2) * 21, 94, 20);
        return b;
    };
    btnImprimeNota = botao(QStringLiteral("btnImprimeNota"), QStringLiteral("Imprime"), 0);
    btnComprovante = botao(QStringLiteral("btnComprovante"), QStringLiteral("Comprovante"), 1);
    BtnCancelaIntegral = botao(QStringLiteral("BtnCancelaIntegral"), QStringLiteral("Integral"), 2);
    BtnCancelaFormulario = botao(QStringLiteral("BtnCancelaFormulario"), QStringLiteral("Formulário"), 3);
    btnImprimeNota->OnClick = [this](TObject *s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](TObject *s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](TObject *s) { BtnCancelaFormularioClick(s); };
}

// Gives the printer name chosen in the list, or a blank string when no specific one applies: the
// switch is not created yet, it is off, or the list stands on its first entry or on none. Callers
// have to treat blank as "no printer chosen".
QString TF_eDoc::ImpressoraSelecionada() {
    if (!chkUtilizarGerenciadorEDoc || !chkUtilizarGerenciadorEDoc->Checked()) return {};
    if (ComboBoxImpressoras->ItemIndex() <= 0) return {};
    return ComboBoxImpressoras->Text();
}

// ---------------------------------------------------------------- supply orders

void TF_eDoc::criarRelatorioAbastecimento() {
    // The report and the query text are set up on the first call and reused afterwards. The member
    // is assigned at the very end of the method, so a build that fails halfway leaves it null and
    // the next call starts over.
    if (ppRViagemAbastecimento) return;
    // One row per order still to be served: not cancelled, with no entry invoice tied to it, and
    // belonging to a trip of a listed CT-e that is not a manual document. Emitter, supplier,
    // vehicle, fuel, manager and driver are left joins, so an order lacking one of them still
    // prints with that part blank. The lateral join takes one driver, the first recorded for the
    // trip; joining the drivers directly would repeat the order for each of them. A quantity of
    // 150.5 reads "150,5 LITROS" and 150 reads "150 LITROS", the trim removing the point left by
    // the format.
    Q_CTE_Viagem_Abastecimento.SetSQLText(QStringLiteral(
        "SELECT E.NOME AS RAZAO_SOCIAL_EMITENTE, E.CPF_CNPJ AS CNPJ_EMITENTE, E.RG_INSCRICAO AS INSCRICAO_EMITENTE,\n"
        "       E.ENDERECO AS LOGRADOURO_EMITENTE, E.NUMERO AS NUMERO_EMITENTE, E.BAIRRO AS BAIRRO_EMITENTE,\n"
        "       E.CIDADE AS CIDADE_EMITENTE, E.UF AS UF_EMITENTE, E.FONE AS FONE_EMITENTE,\n"
        "       E.TIPO_ENTIDADE AS TIPO_EMITENTE,\n"
        "       F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR, F.CIDADE AS CIDADE_FORNECEDOR, F.UF AS UF_FORNECEDOR,\n"
        "       EQ.NUMERO_PLACA, MOT.NOME AS NOME_MOTORISTA, MOT.CPF AS CPF_MOTORISTA,\n"
        "       A.CODIGO_ORDEM_ABASTECIMENTO,\n"
        "       CASE WHEN A.COMPLETAR_TANQUE = 1 THEN 'COMPLETAR O TANQUE'\n"
        "            ELSE replace(trim(to_char(A.QUANTIDADE, 'FM999999999990.999'), '.'), '.', ',') || ' LITROS'\n"
        "       END AS QUANTIDADE,\n"
        "       C.NOME AS DESCRICAO_COMBUSTIVEL, G.NOME AS NOME_GERENTE,\n"
        "       'CNPJ: ' || COALESCE(vorna.formata_cnpj(E.CPF_CNPJ), '') || ' ' || 'Insc. Estadual: '\n"
        "         || COALESCE(E.RG_INSCRICAO, '') AS P_CNPJ_INSCRICAO_EMITENTE,\n"
        "       COALESCE(E.ENDERECO, '') || COALESCE(', ' || NULLIF(trim(E.NUMERO), ''), '')\n"
        "         || ', ' || COALESCE(E.BAIRRO, '') || ', ' || COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '')\n"
        "         || '.' AS P_ENDERECO_EMITENTE,\n"
        "       'Fone: ' || COALESCE(E.FONE, '') AS P_FONE_EMITENTE,\n"
        "       COALESCE(F.CIDADE, '') || ' - ' || COALESCE(F.UF, '') AS CIDADE_UF_FORNECEDOR,\n"
        "       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO), 2) AS PAG_PAR_IMPAR,\n"
        "       'CPF: ' || COALESCE(MOT.CPF, '') AS DESC_CPF_MOTORISTA,\n"
        "       'Motorista: ' || COALESCE(MOT.NOME, '') AS DESC_NOME_MOTORISTA,\n"
        "       vorna.data_servidor() AS DATA\n"
        "  FROM VORNA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
        "  JOIN VORNA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = V.ID_ENTIDADE_EMITENTE\n"
        "  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN VORNA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO = V.CODIGO_EQUIPAMENTO\n"
        "  LEFT JOIN VORNA_MAT.MATERIAL C ON C.CODIGO_MATERIAL = EQ.CODIGO_MATERIAL_COMBUSTIVEL\n"
        "  LEFT JOIN VORNA_VEN.ENTIDADE G ON G.ID_ENTIDADE = A.ID_ENTIDADE_GERENTE\n"
        "  LEFT JOIN LATERAL (\n"
        "    SELECT FU.NOME, vorna.formata_cpf(EF.CPF_CNPJ) AS CPF\n"
        "      FROM VORNA_FIS.CTE_VIAGEM_MOTORISTA VM\n"
        "      JOIN VORNA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = VM.CODIGO_FUNCIONARIO\n"
        "      LEFT JOIN VORNA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = FU.ID_ENTIDADE\n"
        "     WHERE VM.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
        "     ORDER BY VM.ID_CTE_VIAGEM_MOTORISTA LIMIT 1) MOT ON TRUE\n"
        " WHERE A.ID_CTE_VIAGEM IN (\n"
        "         SELECT T.ID_CTE_VIAGEM FROM VORNA_FIS.CTE_VIAGEM T\n"
        "           JOIN VORNA_FIS.CTE K ON K.ID_CTE = T.ID_CTE\n"
        "          WHERE T.ID_CTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 5)\n"
        "            AND COALESCE(K.DOCUMENTO_MANUAL, 0) = 0)\n"
        "   AND A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL\n"
        "   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
        " ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO"));

    auto r = std::make_unique<report::TReport>();
    r->Name = QStringLiteral("ppRViagemAbastecimento");
    r->DataSet = &Q_CTE_Viagem_Abastecimento;
    // An empty result prints no blank page. previewAbastecimentoViagem tests for it beforehand, so
    // the user gets a message instead.
    r->PrintIfEmpty = false;
    r->ShowProgress = false;
    r->Page.PaperSize = report::TPaperSize::Custom;
    r->Page.CustomSize = QSizeF(210, 148.5);
    // The margins and the band height belong together: 148.5 - 2 × 6.35 leaves 135.8 of height,
    // exactly two bands of 67.9. A larger margin or a taller band would push the second order to
    // another page, and the cutting line would no longer match the row parity.
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 6.35;
    r->BeforePrint = [this](report::TReport *s, bool &) { ppRViagemAbastecimentoBeforePrint(s); };

    // two orders to a half sheet
    report::TRBand *b = r->AddBand(report::TBandType::rbDetail, QStringLiteral("ppDetailBand12"));
    b->Height = 67.9;
    b->BeforePrint = [this](report::TRBand *s, bool &) { ppDetailBand12BeforePrint(s); };
    data::TDataSet *ds = &Q_CTE_Viagem_Abastecimento;
    // The usable width is 210 - 2 × 6.35 = 197.3, which is why the rightmost columns below end at
    // 197, such as 150 + 47 or 132 + 65.
    const double largura = r->BandWidth();

    // The form keeps a plain pointer to the image inside the report, so that the BeforePrint
    // handler can put the logo in it. The picture stays empty here.
    ppImageAbastecimento = b->Add<report::TRImage>(QStringLiteral("ppImageAbastecimento"));
    ppImageAbastecimento->Left = 0;
    ppImageAbastecimento->Top = 1;
    ppImageAbastecimento->Width = 36;
    ppImageAbastecimento->Height = 18;
    ppImageAbastecimento->Stretch = true;

    // The two helpers place a bound field and a fixed caption on the band. Their defaults are the
    // order's usual look, 9 points with bold captions and plain values, so the calls below pass a
    // size or weight just where it differs.
    const auto campo = [&](const QString &nome, const QString &field, double left, double top, double width,
                           double pontos = 9, bool negrito = false) {
        report::TRDBText *t = b->AddDBText(nome, ds, field, left, top, width);
        t->Font.Size = pontos;
        t->Font.Bold = negrito;
        return t;
    };
    const auto rotulo = [&](const QString &nome, const QString &texto, double left, double top, double width = 0,
                            bool negrito = true) {
        report::TRLabel *l = b->AddLabel(nome, texto, left, top, width);
        l->Font.Size = 9;
        l->Font.Bold = negrito;
        return l;
    };
    campo(QStringLiteral("ppDBTextRazaoEmitente"), QStringLiteral("RAZAO_SOCIAL_EMITENTE"), 40, 1, 110, 11, true);
    campo(QStringLiteral("ppDBTextEnderecoEmitente"), QStringLiteral("P_ENDERECO_EMITENTE"), 40, 6, 110, 8);
    campo(QStringLiteral("ppDBTextCnpjEmitente"), QStringLiteral("P_CNPJ_INSCRICAO_EMITENTE"), 40, 10, 110, 8);
    campo(QStringLiteral("ppDBTextFoneEmitente"), QStringLiteral("P_FONE_EMITENTE"), 40, 14, 110, 8);
    report::TRLabel *titulo = rotulo(QStringLiteral("ppLabelTitulo"), QStringLiteral("ORDEM DE ABASTECIMENTO"), 150, 1, 47);
    titulo->Alignment = report::TAlignment::taCenter;
    rotulo(QStringLiteral("ppLabelNumero"), QStringLiteral("Nº"), 160, 8, 8);
    campo(QStringLiteral("ppDBTextNumero"), QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO"), 168, 8, 28, 11, true);

    rotulo(QStringLiteral("ppLabelData"), QStringLiteral("DATA:"), 0, 22, 28);
    campo(QStringLiteral("ppDBTextData"), QStringLiteral("DATA"), 30, 22, 60)->Mask = QStringLiteral("dd/mm/yyyy hh:nn");
    rotulo(QStringLiteral("ppLabelPosto"), QStringLiteral("POSTO:"), 0, 28, 28);
    campo(QStringLiteral("ppDBTextPosto"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 30, 28, 90);
    rotulo(QStringLiteral("ppLabelLocal"), QStringLiteral("LOCAL:"), 122, 28, 18);
    campo(QStringLiteral("ppDBTextLocal"), QStringLiteral("CIDADE_UF_FORNECEDOR"), 140, 28, 57);
    rotulo(QStringLiteral("ppLabelPlacas"), QStringLiteral("PLACAS:"), 0, 34, 28);
    campo(QStringLiteral("ppDBTextPlacas"), QStringLiteral("NUMERO_PLACA"), 30, 34, 40);
    rotulo(QStringLiteral("ppLabelMotorista"), QStringLiteral("MOTORISTA:"), 72, 34, 26);
    campo(QStringLiteral("ppDBTextMotorista"), QStringLiteral("NOME_MOTORISTA"), 98, 34, 60);
    rotulo(QStringLiteral("ppLabelCPF"), QStringLiteral("CPF:"), 160, 34, 10);
    campo(QStringLiteral("ppDBTextCPF"), QStringLiteral("CPF_MOTORISTA"), 170, 34, 27);
    rotulo(QStringLiteral("ppLabelQuantidade"), QStringLiteral("QUANTIDADE:"), 0, 40, 28);
    campo(QStringLiteral("ppDBTextQuantidade"), QStringLiteral("QUANTIDADE"), 30, 40, 60);
    rotulo(QStringLiteral("ppLabelCombustivel"), QStringLiteral("COMBUSTÍVEL:"), 92, 40, 28);
    campo(QStringLiteral("ppDBTextCombustivel"), QStringLiteral("DESCRICAO_COMBUSTIVEL"), 120, 40, 77);
    rotulo(QStringLiteral("ppLabelObservacao"), QStringLiteral("Observação:"), 0, 46, 28);
    // An empty strip is left between this line and the signature line at 57, with no field bound
    // to it.
    b->AddHorLine(QStringLiteral("ppLinhaObservacao"), 50, largura, 0.5);

    // the signatures: the issuer, the manager who authorises, the driver
    b->AddHorLine(QStringLiteral("ppLinhaAssinaturas"), 57, largura, 0.5);
    campo(QStringLiteral("ppDBTextAssinaEmitente"), QStringLiteral("RAZAO_SOCIAL_EMITENTE"), 0, 58, 62, 8);
    campo(QStringLiteral("ppDBTextGerente"), QStringLiteral("NOME_GERENTE"), 66, 58, 62, 8);
    campo(QStringLiteral("ppDBTextDescMotorista"), QStringLiteral("DESC_NOME_MOTORISTA"), 132, 58, 65, 8);
    campo(QStringLiteral("ppDBTextDescCPF"), QStringLiteral("DESC_CPF_MOTORISTA"), 132, 62, 65, 8);

    // the cutting line under the first order of the sheet
    report::TRShape *divisoria = b->AddHorLine(QStringLiteral("ppLinhaDivisoria"), 67, largura, 0.5);
    divisoria->PenWidth = 0.3;
    // Kept by the form because the detail handler switches this line on and off for each row. Like
    // the image, it lives inside the report.
    ppLinhaDivisoria = divisoria;
    // From here on the form owns the report, and the early return at the top of the method takes
    // effect.
    ppRViagemAbastecimento = std::move(r);
}

// Prints the orders of the selected CT-e directly, or shows them on screen. The steps depend on
// each other: the report's set-up gives the query its text, key list 5 must be filled before the
// query opens, and the query must be open before the report runs over it.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
    criarRelatorioAbastecimento();
    // The list may still hold the CT-e of an earlier print, whose orders would otherwise come out
    // again.
    LimpaClausulaIn(5);
    try {
        data::TQuery &q = selecionarCTe();
        for (q.First(); !q.Eof(); q.Next()) InsereClausulaIn(5, q.FieldByName(QStringLiteral("ID_CTE")).AsLargeInt());
    } catch (const data::Exception &) {
        // what was collected prints
    }
    // The query may still be open from the previous print. Closing it first makes it run again
    // against the list just filled.
    Q_CTE_Viagem_Abastecimento.Close();
    Q_CTE_Viagem_Abastecimento.Open();
    if (Q_CTE_Viagem_Abastecimento.IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), mtWarning, {mbOK});
        return;
    }
    report::TReport &r = *ppRViagemAbastecimento;
    // The same report object serves every run, so what was prepared for an earlier one is dropped
    // before the device is chosen.
    r.Unprepare();
    if (p_imprimir) {
        r.DeviceType = QStringLiteral("Printer");
        // The direct print asks nothing, and it returns before the preview form and the button
        // switching below.
        r.ShowPrintDialog = false;
        r.Print();
        return;
    }
    r.DeviceType = QStringLiteral("Screen");
    habilitarBotoesEdoc(false, false);
    auto *preview = CreateForm<TF_Preview>(this);
    // Runs on leaving the method, also when Execute throws, so the form is freed and the buttons
    // come back in either case.
    const auto fim = qScopeGuard([&] {
        preview->Free();
        habilitarBotoesEdoc(true, true);
    });
    preview->Execute(&r);
}

void TF_eDoc::ppRViagemAbastecimentoBeforePrint(report::TReport *) {
    report::TRImage *imagem = ppImageAbastecimento;
    if (!imagem || !imagem->Enabled || imagem->Tag != 0) return;
    // The tag marks the logo as tried, and it is set before the load on purpose: a load that fails
    // or finds no logo is not repeated at the next print of this report.
    imagem->Tag = 1;
    try {
        if (std::unique_ptr<QImage> logo = LogotipoEmpresa()) imagem->Picture = *logo;
    } catch (...) {
        // no logo: the order prints without it
    }
}

void TF_eDoc::ppDetailBand12BeforePrint(report::TRBand *) {
    // The query numbers its rows by order code and gives the remainder by 2. Rows 1 and 3 yield 1
    // and are the upper orders of their sheets, so the line shows; rows 2 and 4 yield 0 and have
    // nothing below them to cut. The numbering has to follow the same order as the query's final
    // sort.
    ppLinhaDivisoria->Enabled = Q_CTE_Viagem_Abastecimento.FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger() == 1;
}

// ---------------------------------------------------------------- checks

bool TF_eDoc::VerificaBO(qint64 AID_NFe) {
    // The invoice is linked to a return occurrence through the sales order of its outgoing note.
    // An invoice with no outgoing note, or whose order has no occurrence item, answers false.
    return Existe(QStringLiteral("SELECT 1 FROM VORNA_NFE.NOTA_FISCAL N\n"
                                 "  JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                                 " WHERE N.ID_NOTA_FISCAL = $1\n"
                                 "   AND EXISTS (SELECT 1 FROM VORNA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B\n"
                                 "                WHERE B.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO)\n"
                                 " LIMIT 1"),
                  {AID_NFe});
}

bool TF_eDoc::CTePossuiRecebimento(qint64 IdCte) {
    // One title with any amount received is enough, so a partial payment already counts. A CT-e
    // without titles answers false.
    return Existe(QStringLiteral("SELECT 1 FROM VORNA_FIS.CTE_TITULO_RECEBER T\n"
                                 " WHERE T.ID_CTE = $1\n"
                                 "   AND PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0\n"
                                 " LIMIT 1"),
                  {IdCte});
}

// True when none of the invoices in key list 9 has a title without a settlement date. The caller
// fills the list first: an empty list, like invoices that have no titles, also answers true.
bool TF_eDoc::NotasSemTitulosAbertos() {
    return !Existe(QStringLiteral(
        "SELECT 1 FROM VORNA_FIN.TITULO_RECEBER T\n"
        "  JOIN VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "  JOIN VORNA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
        "  JOIN VORNA_NFE.NOTA_FISCAL N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 9)\n"
        "   AND T.DATA_BAIXA IS NULL\n"
        " LIMIT 1"));
}

void TF_eDoc::VerificarDataFaturamentoRomaneio() {
    // The check runs just when the parameter is 1 and the manifest's list is open; otherwise the
    // method ends without looking at any invoice.
    if (vParametroDataFaturamento != 1 || !Q_Romaneio.Active()) return;
    // the manager's company: the session's, else the active list's
    const qint64 empresa = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                               ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt()
                               : EmpresaListaAtiva();
    data::TQuery &q = Q_Romaneio;
    for (q.First(); !q.Eof(); q.Next()) {
        // the emission form and exit date of the row's invoice
        data::TQuery nota;
        nota.SetSQLText(QStringLiteral("SELECT FORMA_EMISSAO, TO_CHAR(DATA_SAIDA_ENTRADA, 'DD/MM/YYYY') AS SAIDA\n"
                                       "  FROM VORNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = CAST(:ID AS NUMERIC)"));
        nota.ParamByName(QStringLiteral("ID")).SetValue(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
        nota.Open();
        // Rows whose invoice is not found, or whose emission form is other than 1, are passed over
        // and the walk goes on with the next row.
        if (nota.IsEmpty() || nota.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1) continue;
        // Nothing is returned from here, so the outcome of the date check reaches the caller
        // through validarDataFaturamento's own effects. The exit date goes in as day/month/year
        // text, the way the query above formats it.
        validarDataFaturamento(vDataFaturamento, nota.FieldByName(QStringLiteral("SAIDA")).AsString(),
                               double(empresa));
    }
}

bool TF_eDoc::RomaneioPossuiItemEFD(qint64 SequencialRomaneio) {
    // Follows the manifest's orders down to the material of each entry lot used. All the joins are
    // inner, so an item without a lot, or a material whose EFD item type is blank or not
    // registered, does not count.
    return Existe(QStringLiteral("SELECT 1 FROM VORNA_VEN.PEDIDO P\n"
                                 "  JOIN VORNA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                 "  JOIN VORNA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
                                 "  JOIN VORNA_PCP.LOTE_ENTRADA E ON E.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
                                 "  JOIN VORNA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = E.CODIGO_PRODUTO\n"
                                 "  JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
                                 "  JOIN VORNA_FIS.TIPO_ITEM_EFD T ON T.CODIGO = M.TIPO_ITEM_EFD\n"
                                 " WHERE P.SEQUENCIAL_ROMANEIO = $1\n"
                                 " LIMIT 1"),
                  {SequencialRomaneio});
}
