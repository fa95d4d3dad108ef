// The manager's printed pieces besides the documents themselves: the
// commitment term of the load manifests (a company template) and the
// conference reports, each with the company logo and its detail data.
#include "edocs/manager/U_eDoc.h"

#include "edocs/manager/U_ImprimeDocumento.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/report/Report.h"

using namespace ui;

namespace {

// The connection is looked up by its registered name at every call, so a database named Data_Base
// has to exist before the commitment term is printed.
data::TDatabase *Banco() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

// The company logo into an image that shows, the first time only; a logo
// that cannot be read leaves the image as it is.
void CarregaLogo(report::TRImage *imagem) {
    // Tag is the mark of the attempt: 0 means not yet tried, 1 tried. A disabled image leaves
    // before the mark is set, so it can still get its logo at a later print once it is enabled.
    if (!imagem || !imagem->Enabled || imagem->Tag != 0) return;
    // Marked before the read, so a logo that is missing or fails to load is not tried again at
    // each print. Setting Tag back to 0 makes the next BeforePrint read it again.
    imagem->Tag = 1;
    try {
        if (std::unique_ptr<QImage> logo = LogotipoEmpresa()) imagem->Picture = *logo;
    } catch (...) {
    }
}

// A conference report: the title with the logo, a detail of its dataset.
std::unique_ptr<report::TReport> Relatorio(const QString &nome, data::TDataSet *dados, const QString &imagem,
                                           report::TRImage *&logo, const QString &detalhe, const QString &campo) {
    // The report works on the caller's dataset through its address and opens nothing itself, so
    // the dataset must outlive the report.
    auto r = std::make_unique<report::TReport>();
    r->Name = nome;
    r->DataSet = dados;
    r->DeviceType = QStringLiteral("Screen");
    report::TRBand *titulo = r->AddBand(report::TBandType::rbTitle, nome + QStringLiteral("Titulo"));
    titulo->Height = 22;
    // The image goes out through the reference parameter, which sets the form's own image member.
    // The BeforePrint handlers reach the logo through that member.
    logo = titulo->Add<report::TRImage>(imagem);
    logo->Width = 40;
    logo->Height = 20;
    logo->Stretch = true;
    report::TRBand *d = r->AddBand(report::TBandType::rbDetail, detalhe);
    d->Height = 6;
    // The text is named after its band: ppDetailBand1 gives ppDetailBand1Numero. The field name is
    // the only thing that ties the column to the dataset, so it must be one of the columns
    // selected there.
    d->AddDBText(detalhe + QStringLiteral("Numero"), dados, campo, 0, 0, 40);
    return r;
}

} // namespace

// ---------------------------------------------------------------- commitment term

void TF_eDoc::btnTermoCompromissoClick(TObject *) {
    // The parameters are read at the first click and the open dataset serves the later ones. Code
    // that changes the company or these parameters must close the query for a click to read them
    // again.
    if (!Q_ParametrosVendas.Active()) {
        Q_ParametrosVendas.SetSQLText(QStringLiteral(
            "SELECT * FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
        Q_ParametrosVendas.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaListaAtiva());
        Q_ParametrosVendas.Open();
    }
    data::TField *termo = Q_ParametrosVendas.FindField(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"));
    // The null pointer test has to come first, since the last test goes through termo. A missing
    // column, a company without a parameter row and an empty parameter all end in the same
    // warning.
    if (!termo || Q_ParametrosVendas.IsEmpty() || termo->IsNull()) {
        MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                  "Parâmetros Comerciais aba Faturamento. Verifique!"),
                   mtWarning, {mbOK});
        return;
    }
    // The query below takes its invoices from key 1 of CLAUSULA_IN, so the key is emptied before
    // the selection is made. Numbers left by an earlier use would bring their manifests into the
    // term.
    LimpaClausulaIn(1);
    selecionarNotasRomaneio();
    // Several invoices may share a manifest, so DISTINCT lists each number once, and the sort is
    // on the number before it becomes text. Invoices of manifests 12, 9 and 12 give "9" and "12"
    // on two lines.
    const QString romaneios =
        Banco()
            ->ExecuteScalar(QStringLiteral("SELECT string_agg(R::text, E'\\r\\n' ORDER BY R) FROM (\n"
                                           "  SELECT DISTINCT S.SEQUENCIAL_ROMANEIO AS R FROM VORNA_MAT.NOTA_SAIDA S\n"
                                           "   WHERE S.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN"
                                           " WHERE CHAVE = 1)\n"
                                           "     AND S.SEQUENCIAL_ROMANEIO IS NOT NULL) T"))
            .toString();
    // string_agg over no rows gives null, which reads as an empty string here: with no invoice on
    // a manifest, nothing is printed.
    if (romaneios.isEmpty()) return;
    ImprimeDocumento().ImprimeDocumentoSemTela({{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneios}},
                                               btnTermoCompromisso, termo->AsLargeInt());
}

// ---------------------------------------------------------------- conference reports

void TF_eDoc::criarRelatorios() {
    // The texts are only set here, none of the queries is opened. Those that read key 1 of
    // CLAUSULA_IN see what it holds when they are opened, so the key must be filled before that.
    Q_DacteConferencia.SetSQLText(QStringLiteral(
        "SELECT C.ID_CTE, C.NUMERO_CTE, C.SERIE, C.CHAVE_ACESSO FROM VORNA_FIS.CTE C\n"
        " WHERE C.ID_CTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY C.NUMERO_CTE"));
    // The type is 'Reboque' for 1 and 'Tração' for every other value, null included.
    Q_DacteTransportador.SetSQLText(QStringLiteral(
        "SELECT CASE WHEN V.TIPO_VEICULO = 1 THEN 'Reboque' ELSE 'Tração' END AS TIPO, V.TIPO_RODADO, V.PLACA,\n"
        "       V.UF, V.PROPRIETARIO_RNTRC\n"
        "  FROM VORNA_FIS.CTE_VEICULO V\n"
        " WHERE V.ID_CTE = CAST(:ID_CTE AS NUMERIC)\n"
        " ORDER BY V.TIPO_VEICULO, V.ID_CTE_VEICULO"));
    Q_DanfeConferenciaNFSe.SetSQLText(QStringLiteral(
        "SELECT N.ID_NOTA_FISCAL, N.NUMERO_NOTA, N.SERIE FROM VORNA_NFE.NOTA_FISCAL N\n"
        " WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY N.NUMERO_NOTA"));
    // An instalment of zero is left out, and so is one with a null value, because the comparison
    // is then not true.
    Q_DanfeConferenciaFatura.SetSQLText(QStringLiteral(
        "SELECT F.NUMERO, F.VALOR, F.VENCIMENTO FROM VORNA_NFE.NOTA_FISCAL_FATURA F\n"
        " WHERE F.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC) AND F.VALOR > 0\n"
        " ORDER BY F.VENCIMENTO, F.NUMERO"));
    Q_DanfeConferenciaItem.SetSQLText(QStringLiteral(
        "SELECT I.ID_ITEM_NOTA, I.UNIDADE_MEDIDA FROM VORNA_NFE.ITEM_NOTA I\n"
        " WHERE I.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC)\n"
        " ORDER BY I.ID_ITEM_NOTA"));

    ppRelatorio = Relatorio(QStringLiteral("ppRelatorio"), &Q_NFeSelecionada, QStringLiteral("ppImage3"), ppImage3,
                            QStringLiteral("ppDetailBand1"), QStringLiteral("NUMERO_NOTA"));
    ppVoucher = Relatorio(QStringLiteral("ppVoucher"), &Q_NFeSelecionada, QStringLiteral("ppImage7"), ppImage7,
                          QStringLiteral("ppDetailBand20"), QStringLiteral("NUMERO_NOTA"));
    DacteConferencia = Relatorio(QStringLiteral("DacteConferencia"), &Q_DacteConferencia, QStringLiteral("ppImage2"),
                                 ppImage2, QStringLiteral("ppDetailBand4"), QStringLiteral("NUMERO_CTE"));
    ppRCT = Relatorio(QStringLiteral("ppRCT"), &Q_DacteConferencia, QStringLiteral("ppImage4"), ppImage4,
                      QStringLiteral("ppDetailBand4"), QStringLiteral("NUMERO_CTE"));
    RelatorioNFSe = Relatorio(QStringLiteral("RelatorioNFSe"), &Q_DanfeConferenciaNFSe, QStringLiteral("ppImage5"),
                              ppImage5, QStringLiteral("ppDetailBand19"), QStringLiteral("NUMERO_NOTA"));

    // The handlers capture the form and look up its image members when the report prints, so a
    // report must not run after the form is gone.
    ppRelatorio->BeforePrint = [this](report::TReport *r, bool &) { ppRelatorioBeforePrint(r); };
    ppVoucher->BeforePrint = [this](report::TReport *r, bool &) { ppVoucherBeforePrint(r); };
    DacteConferencia->BeforePrint = [this](report::TReport *r, bool &) { DacteConferenciaBeforePrint(r); };
    ppRCT->BeforePrint = [this](report::TReport *r, bool &) { ppRCTBeforePrint(r); };
    RelatorioNFSe->BeforePrint = [this](report::TReport *r, bool &) { RelatorioNFSeBeforePrint(r); };

    // the CT-e's vehicles under each CT-e
    for (report::TReport *r : {DacteConferencia.get(), ppRCT.get()}) {
        // Both reports name their detail ppDetailBand4 and share one vehicle query. It is reloaded
        // before each CT-e prints, or the sub-detail would repeat the vehicles of an earlier one.
        r->FindBand(QStringLiteral("ppDetailBand4"))->BeforePrint = [this](report::TRBand *b, bool &) {
            ppDetailBand4BeforePrint(b);
        };
        report::TRSubDetail *veiculos = r->AddSubDetail(QStringLiteral("ppSubReportVeiculos"), &Q_DacteTransportador);
        veiculos->Height = 5;
        veiculos->AddDBText(QStringLiteral("ppDBTextPlaca"), &Q_DacteTransportador, QStringLiteral("PLACA"), 10, 0, 30);
        veiculos->AddDBText(QStringLiteral("ppDBTextTipo"), &Q_DacteTransportador, QStringLiteral("TIPO"), 45, 0, 30);
    }
    // the invoice's instalments and items under each invoice
    report::TRGroup *grupo = RelatorioNFSe->AddGroup(QStringLiteral("ppGroupHeaderBand9"), QStringLiteral("ID_NOTA_FISCAL"));
    grupo->Height = 5;
    grupo->BeforePrint = [this](report::TRBand *b, bool &) { ppGroupHeaderBand9BeforePrint(b); };
    // The name must match the one given to Relatorio() above, since the band found is used at once
    // without a test.
    RelatorioNFSe->FindBand(QStringLiteral("ppDetailBand19"))->BeforePrint = [this](report::TRBand *b, bool &) {
        ppDetailBand19BeforePrint(b);
    };
    report::TRSubDetail *faturas = RelatorioNFSe->AddSubDetail(QStringLiteral("ppSubReportFatura"), &Q_DanfeConferenciaFatura);
    faturas->Height = 5;
    faturas->AddDBText(QStringLiteral("ppDBTextParcela"), &Q_DanfeConferenciaFatura, QStringLiteral("NUMERO"), 10, 0, 20);
    faturas->AddDBText(QStringLiteral("ppDBTextValor"), &Q_DanfeConferenciaFatura, QStringLiteral("VALOR"), 35, 0, 30);
    report::TRSubDetail *itens = RelatorioNFSe->AddSubDetail(QStringLiteral("ppSubReportItem"), &Q_DanfeConferenciaItem);
    itens->Height = 5;
    itens->AddDBText(QStringLiteral("ppDBTextItem"), &Q_DanfeConferenciaItem, QStringLiteral("ID_ITEM_NOTA"), 10, 0, 30);
}

// Every report has an image of its own and so a Tag of its own: the logo is read at most once for
// each report, not once for all five.
void TF_eDoc::ppRelatorioBeforePrint(report::TReport *) { CarregaLogo(ppImage3); }
void TF_eDoc::DacteConferenciaBeforePrint(report::TReport *) { CarregaLogo(ppImage2); }
void TF_eDoc::ppRCTBeforePrint(report::TReport *) { CarregaLogo(ppImage4); }
void TF_eDoc::RelatorioNFSeBeforePrint(report::TReport *) { CarregaLogo(ppImage5); }
void TF_eDoc::ppVoucherBeforePrint(report::TReport *) { CarregaLogo(ppImage7); }

void TF_eDoc::ppDetailBand4BeforePrint(report::TRBand *) {
    // Closing first makes Open run the query again with the ID_CTE of the row now printing in
    // Q_DacteConferencia.
    Q_DacteTransportador.Close();
    Q_DacteTransportador.ParamByName(QStringLiteral("ID_CTE")).SetValue(Q_DacteConferencia.FieldValue(QStringLiteral("ID_CTE")));
    Q_DacteTransportador.Open();
}

namespace {

// Works for any query whose parameter is called ID_NOTA_FISCAL. The value comes from the current
// row of nota, so the cursor must already stand on the invoice wanted.
void ReabrePorNota(data::TQuery &q, data::TDataSet &nota) {
    q.Close();
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(nota.FieldValue(QStringLiteral("ID_NOTA_FISCAL")));
    q.Open();
}

} // namespace

void TF_eDoc::ppGroupHeaderBand9BeforePrint(report::TRBand *) {
    ReabrePorNota(Q_DanfeConferenciaFatura, Q_DanfeConferenciaNFSe);
    ReabrePorNota(Q_DanfeConferenciaItem, Q_DanfeConferenciaNFSe);
}

void TF_eDoc::ppDetailBand19BeforePrint(report::TRBand *) {
    ReabrePorNota(Q_DanfeConferenciaFatura, Q_DanfeConferenciaNFSe);
    ReabrePorNota(Q_DanfeConferenciaItem, Q_DanfeConferenciaNFSe);
}
