// The freight letters of the selected CT-e: the print of new letters, the
// reprint control (second-copy permission, confirmation, draft watermark),
// the emission record, the letter's warnings and the carrier's header rule,
// the output step and the incoming invoices of the letters.
#include "edocs/manager/U_eDocCartaFrete.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Preview.h"

#include <QRegularExpression>

#include <algorithm>

using namespace ui;
using namespace report;

namespace {

// The letters of the CT-e under a key list (6 new, 5 printed), without those
// of the company's own fleet.
QString SqlCartaFrete(int chave) {
    // Every deduction in SALDO_RECEBER is wrapped in COALESCE because one NULL would turn the
    // whole balance into NULL: a total of 1000 with INSS 110, an advance of 300 and the rest NULL
    // gives 590. NUMERO_CARTA_FRETE is the series followed by the CT-e number, padded to 13
    // digits, so series 1 and number 42 give 0000000000142. The COALESCE in the fleet filter keeps
    // letters that have no carrier row.
    return QStringLiteral(
               "SELECT F.SEQUENCIAL_CARTA_FRETE, F.ID_CTE,\n"
               "       lpad(COALESCE(C.SERIE, '') || COALESCE(C.NUMERO_CTE::text, ''), 13, '0') AS "
               "NUMERO_CARTA_FRETE,\n"
               "       C.DATA_EMISSAO, C.NUMERO_CTE, C.SERIE, F.REGISTRO_CIOT, C.EMITENTE_ID_ENTIDADE,\n"
               "       E.RAZAO_SOCIAL AS EMITENTE_RAZAO_SOCIAL, E.CNPJ AS EMITENTE_CNPJ,\n"
               "       E.INSCRICAO_ESTADUAL AS EMITENTE_INSCRICAO_ESTADUAL,\n"
               "       concat_ws(', ', E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE || ' - ' || E.UF) AS "
               "EMITENTE_LOGRADOURO_COMPLETO,\n"
               "       E.CEP AS EMITENTE_CEP_COMPLETO,\n"
               "       T.RAZAO_SOCIAL AS SUBCONTRATADO, T.CGC AS SUBCONTRATADO_CNPJ, M.NOME AS MOTORISTA,\n"
               "       concat_ws(' / ', V1.PLACA, V2.PLACA, V3.PLACA, V4.PLACA) AS VEICULOS,\n"
               "       F.DESCRICAO_CARGA, F.PESO_CARGA, F.VALOR_TOTAL, F.VALOR_SEGURO, F.VALOR_PEDAGIO,\n"
               "       F.VALOR_INSS, F.VALOR_SEST_SENAT, F.VALOR_IRRF, F.VALOR_ADIANTAMENTO,\n"
               "       COALESCE(F.VALOR_TOTAL, 0) - COALESCE(F.VALOR_INSS, 0) - COALESCE(F.VALOR_SEST_SENAT, 0)\n"
               "         - COALESCE(F.VALOR_ADIANTAMENTO, 0) - COALESCE(F.VALOR_PEDAGIO, 0) - COALESCE(F.VALOR_IRRF, "
               "0)\n"
               "         - COALESCE(F.VALOR_SEGURO, 0) AS SALDO_RECEBER\n"
               "  FROM VORNA_FIS.CTE_CARTA_FRETE F\n"
               "  JOIN VORNA_FIS.CTE C ON C.ID_CTE = F.ID_CTE\n"
               "  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
               "  LEFT JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = F.SEQUENCIAL_TRANSPORTADORA\n"
               "  LEFT JOIN VORNA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = F.CODIGO_MOTORISTA\n"
               "  LEFT JOIN VORNA_FRO.EQUIPAMENTO V1 ON V1.CODIGO = F.CODIGO_VEICULO1\n"
               "  LEFT JOIN VORNA_FRO.EQUIPAMENTO V2 ON V2.CODIGO = F.CODIGO_VEICULO2\n"
               "  LEFT JOIN VORNA_FRO.EQUIPAMENTO V3 ON V3.CODIGO = F.CODIGO_VEICULO3\n"
               "  LEFT JOIN VORNA_FRO.EQUIPAMENTO V4 ON V4.CODIGO = F.CODIGO_VEICULO4\n"
               " WHERE F.ID_CTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = %1)\n"
               "   AND COALESCE(T.SUBCONTRATADO_FROTA_PROPRIA, 0) = 0\n"
               " ORDER BY F.SEQUENCIAL_CARTA_FRETE")
        .arg(chave);
}

void PreparaConsultas(TF_eDoc &f) {
    // The text of Q_CartaFrete doubles as the "already prepared" flag, so the methods below can
    // each call this first and the setup runs once per form.
    if (!f.Q_CartaFrete.SQLText().isEmpty()) return;
    // The list keys are fixed in the SQL text. What the two queries return changes with the
    // CLAUSULA_IN rows under 6 and 5, which separarCartasFrete fills before reopening them.
    f.Q_CartaFrete.SetSQLText(SqlCartaFrete(6));
    f.Q_CartaFreteImpressa.SetSQLText(SqlCartaFrete(5));
    f.dsCartaFrete.SetDataSet(&f.Q_CartaFrete);
    f.dsCartaFreteImpressa.SetDataSet(&f.Q_CartaFreteImpressa);
    f.qryImpressaocartaFrete.SetSQLText(QStringLiteral(
        "SELECT ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA\n"
        "  FROM VORNA_FIS.CTE_CARTA_FRETE_EMISSAO\n"
        " WHERE ID_CTE_CARTA_FRETE = CAST(:sequencial_carta_frete AS NUMERIC)"));
    f.updImpressaoCartaFrete.InsertSQL = QStringList{QStringLiteral(
        "INSERT INTO VORNA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, "
        "DATA)\n"
        "VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)")};
    // With cached updates a posted emission row stays in memory until ApplyUpdates sends it
    // through InsertSQL. The AfterPost handler wired below does that, so without it Post would
    // write nothing to the table.
    f.qryImpressaocartaFrete.CachedUpdates = true;
    f.qryImpressaocartaFrete.UpdateObject = &f.updImpressaoCartaFrete;
    f.qryImpressaocartaFrete.AfterInsert = [&f](data::TDataSet *d) { f.qryImpressaocartaFreteAfterInsert(d); };
    f.qryImpressaocartaFrete.AfterPost = [&f](data::TDataSet *d) { f.qryImpressaocartaFreteAfterPost(d); };
}

void Reabre(data::TQuery &q) {
    // The SQL text stays the same when the key lists change, so the query has to be closed and
    // opened again to read the new rows.
    q.Close();
    q.Open();
}

// "0000000100042" -> "100042".
QString SemZerosAEsquerda(const QString &numero) {
    QString n = numero.trimmed();
    // The lookahead demands one character after the zeros, so a number made of zeros alone keeps
    // its last one: "0000" becomes "0", not an empty text.
    n.remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
    return n;
}

TRLabel *Rotulo(TRBand *b, const QString &nome, const QString &texto, double left, double top, double size = 8,
                bool negrito = false) {
    TRLabel *l = b->AddLabel(nome, texto, left, top);
    l->Font.Size = size;
    l->Font.Bold = negrito;
    return l;
}

TRDBText *Campo(TRBand *b, const QString &nome, const QString &campo, double left, double top, double width,
                const QString &mascara = {}) {
    // No data source is given to the item here. The rows come from the DataSet that
    // imprimirCartaFrete puts on the report, which lets one layout serve both new and printed
    // letters.
    TRDBText *t = b->AddDBText(nome, nullptr, campo, left, top, width);
    t->Font.Size = 8;
    t->Mask = mascara;
    return t;
}

} // namespace

// ---------------------------------------------------------------- the report

TCartaFreteRelatorio::TCartaFreteRelatorio() {
    ppCartaFrete.Name = QStringLiteral("ppCartaFrete");
    ppCartaFrete.ReportTitle = QStringLiteral("Carta Frete");
    ppCartaFrete.ShowProgress = false;
    // An empty list of letters gives no blank page.
    ppCartaFrete.PrintIfEmpty = false;
    ppCartaFrete.Page.TopMargin = ppCartaFrete.Page.BottomMargin = 8;
    TRBand *b = ppDetailBand7 = ppCartaFrete.AddBand(TBandType::rbDetail, QStringLiteral("ppDetailBand7"));
    // Three copies of 93 each make 279. Changing the step of the loop below means changing this
    // height with it.
    b->Height = 279;
    // The band holds all three copies of one letter, so each record takes a page of its own.
    b->ForceNewPage = true;
    // The logos are named with no suffix, 1 and 2, while most other items use 1, 2 and 3 from n3.
    // Item() finds items by these names, so the two series must not be mixed up.
    const QString sufixo[3] = {QString(), QStringLiteral("1"), QStringLiteral("2")};
    const char *destino[3] = {"ADIANTAMENTO DE FRETE", "MOTORISTA", "RODOVIARIO DE BENS"};
    const QString n3[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int k = 0; k < 3; ++k) {
        // The copies start at 0, 93 and 186. A frame is 90 high, which leaves a gap of 3 between
        // copies and ends the last one at 276, inside the band.
        const double y = k * 93.0;
        const QString s = n3[k];
        auto *moldura = b->Add<TRShape>(QStringLiteral("ppShapeCopia") + s);
        moldura->Left = 0;
        moldura->Top = y;
        moldura->Width = 190;
        moldura->Height = 90;
        auto *logo = b->Add<TRImage>(QStringLiteral("ppLogoEmpresa") + sufixo[k]);
        logo->Left = 2;
        logo->Top = y + 2;
        logo->Width = 30;
        logo->Height = 15;
        logo->Stretch = true;
        ppLogoEmpresa[k] = logo;
        // Items pushed here are switched on and off together by exibirCabecalhoCartaFrete. A new
        // header item left out of the list would still print when the header is removed.
        std::vector<TRItem *> &c = cabecalho[k];
        c.push_back(logo);
        c.push_back(Campo(b, QStringLiteral("ppEmitenteRazaoSocial") + s, QStringLiteral("EMITENTE_RAZAO_SOCIAL"),
                          35, y + 2, 110));
        c.push_back(Rotulo(b, QStringLiteral("ppLblCnpj") + s, QStringLiteral("CNPJ:"), 35, y + 7));
        c.push_back(Campo(b, QStringLiteral("ppEmitenteCnpj") + s, QStringLiteral("EMITENTE_CNPJ"), 45, y + 7, 35));
        c.push_back(Rotulo(b, QStringLiteral("ppLblInscricao") + s, QStringLiteral("Inscr. Estadual:"), 85, y + 7));
        c.push_back(Campo(b, QStringLiteral("ppEmitenteInscricao") + s, QStringLiteral("EMITENTE_INSCRICAO_ESTADUAL"),
                          108, y + 7, 35));
        c.push_back(Rotulo(b, QStringLiteral("ppLblEndereco") + s, QStringLiteral("Endereço:"), 35, y + 12));
        c.push_back(Campo(b, QStringLiteral("ppEmitenteEndereco") + s,
                          QStringLiteral("EMITENTE_LOGRADOURO_COMPLETO"), 50, y + 12, 100));
        c.push_back(Rotulo(b, QStringLiteral("ppLblCep") + s, QStringLiteral("CEP:"), 152, y + 12));
        c.push_back(Campo(b, QStringLiteral("ppEmitenteCep") + s, QStringLiteral("EMITENTE_CEP_COMPLETO"), 160, y + 12,
                          25));
        // The destination label belongs to the header list too, so it disappears along with the
        // emitter's data.
        c.push_back(Rotulo(b, QStringLiteral("ppLblDestino") + s, QString::fromUtf8(destino[k]), 148, y + 2, 8, true));

        pplblcontrato[k] = Rotulo(b, k == 0 ? QStringLiteral("pplblcontrato") : QStringLiteral("pplblcontrato") + s,
                                  QStringLiteral("CARTA FRETE"), 60, y + 19, 13, true);
        // The caption starts empty because ppCartaFreteBeforePrint sets it for each letter,
        // depending on whether there is a CIOT registration.
        ppLabel278[k] = Rotulo(b, k == 0 ? QStringLiteral("ppLabel278") : QStringLiteral("ppLabel278_") + s, QString(),
                               60, y + 25, 10, true);
        Rotulo(b, QStringLiteral("ppLblNumero") + s, QStringLiteral("Nº"), 148, y + 19, 10, true);
        Campo(b, QStringLiteral("ppNumeroCartaFrete") + s, QStringLiteral("NUMERO_CARTA_FRETE"), 155, y + 19, 33)
            ->Font.Size = 10;

        const struct {
            const char *rotulo, *campo, *mascara;
        } linhas[] = {{"CT-e:", "NUMERO_CTE", ""},
                      {"Emissão:", "DATA_EMISSAO", "dd/mm/yyyy"},
                      {"Subcontratado:", "SUBCONTRATADO", ""},
                      {"CNPJ/CPF:", "SUBCONTRATADO_CNPJ", ""},
                      {"Motorista:", "MOTORISTA", ""},
                      {"Veículos:", "VEICULOS", ""},
                      {"Carga:", "DESCRICAO_CARGA", ""},
                      {"Peso (Kg):", "PESO_CARGA", "#,##0.000"}};
        // Eight rows in steps of 5 run from y + 32 to y + 67, and the memo starts at y + 74. One
        // more row would still clear the memo narrowly; two more would run into it.
        double t = y + 32;
        for (const auto &l : linhas) {
            const QString campo = QString::fromLatin1(l.campo);
            Rotulo(b, QStringLiteral("ppLbl") + campo + s, QString::fromUtf8(l.rotulo), 3, t);
            Campo(b, QStringLiteral("ppDb") + campo + s, campo, 27, t, 85, QString::fromLatin1(l.mascara));
            t += 5;
        }
        const struct {
            const char *rotulo, *campo;
        } valores[] = {{"Frete:", "VALOR_TOTAL"},       {"INSS:", "VALOR_INSS"},
                       {"SEST/SENAT:", "VALOR_SEST_SENAT"}, {"IRRF:", "VALOR_IRRF"},
                       {"Seguro:", "VALOR_SEGURO"},       {"Pedágio:", "VALOR_PEDAGIO"},
                       {"Adiantamento:", "VALOR_ADIANTAMENTO"}, {"Saldo a receber:", "SALDO_RECEBER"}};
        // The values column goes back to the same start, so its eight rows line up with the eight
        // on the left.
        t = y + 32;
        for (const auto &v : valores) {
            const QString campo = QString::fromLatin1(v.campo);
            Rotulo(b, QStringLiteral("ppLbl") + campo + s, QString::fromUtf8(v.rotulo), 115, t);
            TRDBText *d = Campo(b, QStringLiteral("ppDb") + campo + s, campo, 140, t, 22, QStringLiteral("#,##0.00"));
            // Right alignment puts the decimal places of the amounts under each other.
            d->Alignment = report::TAlignment::taRightJustify;
            t += 5;
        }
        auto *memo = b->Add<TRMemo>(QStringLiteral("ppMemo") + s);
        memo->Left = 3;
        memo->Top = y + 74;
        memo->Width = 110;
        memo->Height = 14;
        // The memo ends at y + 88, just inside the frame, so it keeps its fixed height instead of
        // growing with its text.
        memo->Stretch = false;
        memo->Font.Size = 7;
        memo->Font.Bold = true;
        ppMemo[k] = memo;

        TRLabel *marca = Rotulo(b, QStringLiteral("pplblSemValor") + s, QStringLiteral("Sem Valor"), 45, y + 35, 60);
        marca->Font.Color = QColor(0xD3, 0xD3, 0xD3);
        // The watermark starts hidden. The print methods set it before each run, because the
        // report object is kept and would otherwise carry the state of the previous run.
        marca->Enabled = false;
        pplblSemValor[k] = marca;
    }
}

TCartaFreteRelatorio &TF_eDoc::relatorioCartaFrete() {
    // The report is built on first use and then kept by the form, so the changes made to its items
    // last from one print to the next.
    if (!ppCartaFrete) {
        ppCartaFrete = std::make_shared<TCartaFreteRelatorio>();
        // Runs before each letter is laid out. The logo comes first and the texts second, and the
        // second step also decides whether the header shows. By then ppCartaFrete is set, so the
        // calls back into this method return the existing report.
        ppCartaFrete->ppDetailBand7->BeforePrint = [this](TRBand *, bool &) {
            ppDetailBand7BeforePrint();
            ppCartaFreteBeforePrint();
        };
    }
    return *ppCartaFrete;
}

// ---------------------------------------------------------------- printing

void TF_eDoc::separarCartasFrete(const QList<qint64> &ctes) {
    PreparaConsultas(*this);
    // Key 1 holds the selection, and the query below divides it between key 5 (printed) and key 6
    // (new).
    LimpaClausulaIn(1);
    for (qint64 id : ctes) InsereClausulaIn(1, id);
    // a letter with an emission row is printed
    data::TQuery selecao;
    // The flag is per CT-e, not per letter: when a CT-e has two letters and one has an emission
    // row, both go to the printed list. A CT-e without letters is put under 6, where the letter
    // query simply finds nothing for it.
    selecao.SetSQLText(QStringLiteral(
        "SELECT C.ID_CTE,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM VORNA_FIS.CTE_CARTA_FRETE F\n"
        "                           JOIN VORNA_FIS.CTE_CARTA_FRETE_EMISSAO E ON E.ID_CTE_CARTA_FRETE = "
        "F.SEQUENCIAL_CARTA_FRETE\n"
        "                          WHERE F.ID_CTE = C.ID_CTE) THEN 1 ELSE 0 END AS IMPRESSA\n"
        "  FROM VORNA_FIS.CTE C\n"
        " WHERE C.ID_CTE IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1)\n"
        " ORDER BY C.ID_CTE"));
    selecao.Open();
    // Both lists are emptied first, so CT-e from an earlier selection do not mix with this one.
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    for (; !selecao.Eof(); selecao.Next())
        InsereClausulaIn(selecao.FieldByName(QStringLiteral("IMPRESSA")).AsInteger() == 1 ? 5 : 6,
                         selecao.FieldByName(QStringLiteral("ID_CTE")).AsLargeInt());
    // This must come after the loop, since the queries read the lists that the loop has just
    // filled.
    Reabre(Q_CartaFrete);
    Reabre(Q_CartaFreteImpressa);
}

void TF_eDoc::imprimeCartaFrete(const QList<qint64> &ctes, bool Imprimir) {
    separarCartasFrete(ctes);
    if (!Q_CartaFrete.IsEmpty()) {
        // An earlier reprint may have left the watermark on in the shared report, and new letters
        // go out without it.
        for (TRLabel *l : relatorioCartaFrete().pplblSemValor) l->Enabled = false;
        imprimirCartaFrete(Imprimir, &dsCartaFrete);
        // The emission is recorded after the output step returns, for the preview as well as the
        // printer. An exception while printing therefore leaves the letters in the new list for
        // the next run.
        for (Q_CartaFrete.First(); !Q_CartaFrete.Eof(); Q_CartaFrete.Next())
            registrarEmissaoCartaFrete(Q_CartaFrete.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsLargeInt());
    }
    // This query was opened before the emission rows above were written, so the letters just
    // printed are not offered for reprint in the same run.
    if (!Q_CartaFreteImpressa.IsEmpty()) reimprimirCartaFrete(Imprimir);
}

void TF_eDoc::reimprimirCartaFrete(bool Imprimir) {
    PreparaConsultas(*this);
    TCartaFreteRelatorio &r = relatorioCartaFrete();
    const auto marcaDagua = [&r](bool mostra) {
        for (TRLabel *l : r.pplblSemValor) l->Enabled = mostra;
    };
    // The permission is the mere presence of the user in PARAMETROS_USUARIO_2VIA: a null result
    // means there is no row and so no permission.
    const bool permissao = !BuscaCampo(QStringLiteral("VORNA_FIS.PARAMETROS_USUARIO_2VIA"), QStringLiteral("USUARIO"),
                                       QStringLiteral("USUARIO"), QString(), UsuarioBanco().trimmed())
                                .isNull();
    if (!permissao) {
        // Without the permission the user is asked nothing: the letters go out with the watermark
        // and no emission row is written.
        marcaDagua(true);
        imprimirCartaFrete(Imprimir);
        return;
    }
    // The numbers are gathered without their leading zeros for the question, so one answer covers
    // all the printed letters of the selection.
    QStringList numeros;
    for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
        numeros << SemZerosAEsquerda(Q_CartaFreteImpressa.FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsString());

    auto *dlg = new TForm(this);
    // The answers are copied into locals because the check box goes away with the dialog, which is
    // freed before they are used.
    bool sim = false, rascunho = true;
    try {
        dlg->SetName(QStringLiteral("F_ReimpressaoCartaFrete"));
        dlg->SetCaption(QStringLiteral("Reimpressão de Carta frete"));
        dlg->Position = poScreenCenter;
        dlg->SetBounds(0, 0, 360, 150);
        auto *texto = Make<TLabel>(dlg, QStringLiteral("lblMensagem"), dlg);
        texto->SetCaption(QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) +
                          QStringLiteral("] já impressa.\nDeseja reimprimir?"));
        texto->SetBounds(8, 12, 340, 40);
        auto *caixa = Make<TCheckBox>(dlg, QStringLiteral("chkModoRascunho"), dlg);
        caixa->SetCaption(QStringLiteral("Modo Rascunho."));
        caixa->SetBounds(8, 100, 300, 17);
        // Draft is the default, so a reprint without the watermark takes a deliberate untick.
        caixa->SetChecked(true);
        auto *btnSim = Make<TButton>(dlg, QStringLiteral("btnSim"), dlg);
        btnSim->SetCaption(QStringLiteral("&Sim"));
        btnSim->ModalResult = mrYes;
        btnSim->SetBounds(180, 60, 75, 25);
        auto *btnNao = Make<TButton>(dlg, QStringLiteral("btnNao"), dlg);
        btnNao->SetCaption(QStringLiteral("&Não"));
        btnNao->ModalResult = mrNo;
        // Esc answers the same as this button.
        btnNao->Cancel = true;
        btnNao->SetBounds(262, 60, 75, 25);
        sim = dlg->ShowModal() == mrYes;
        rascunho = caixa->Checked();
    } catch (...) {
        // The dialog is freed on the exception path too, and the exception then goes on to the
        // caller.
        dlg->Free();
        throw;
    }
    dlg->Free();
    if (!sim) return;
    if (rascunho) {
        marcaDagua(true);
    } else {
        marcaDagua(false);
        // A reprint without the watermark counts as another emission, so each letter gets a
        // further row, here ahead of the output step. Drafts skip this.
        for (Q_CartaFreteImpressa.First(); !Q_CartaFreteImpressa.Eof(); Q_CartaFreteImpressa.Next())
            registrarEmissaoCartaFrete(
                Q_CartaFreteImpressa.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsLargeInt());
    }
    // With no source given, imprimirCartaFrete takes the printed letters.
    imprimirCartaFrete(Imprimir);
}

void TF_eDoc::registrarEmissaoCartaFrete(qint64 SequencialCartaFrete) {
    PreparaConsultas(*this);
    data::TQuery &q = qryImpressaocartaFrete;
    // The query is opened by the first letter recorded and then stays open. Later letters are
    // appended to the same dataset whatever its parameter holds, since the insert uses the values
    // of the new row.
    if (!q.Active()) {
        q.ParamByName(QStringLiteral("sequencial_carta_frete")).SetValue(SequencialCartaFrete);
        q.Open();
    }
    // Append fires the AfterInsert handler, which fills USUARIO and DATA. The id and the letter
    // must be set between it and Post, because Post fires the handler that writes the row.
    q.Append();
    q.FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE_EMISSAO"))
        .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"))));
    q.FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE")).SetValue(SequencialCartaFrete);
    q.Post();
}

void TF_eDoc::qryImpressaocartaFreteAfterInsert(data::TDataSet *DataSet) {
    // These two columns complete the four parameters of the INSERT; registrarEmissaoCartaFrete
    // sets the other two.
    DataSet->FieldByName(QStringLiteral("USUARIO")).SetValue(UsuarioBanco());
    DataSet->FieldByName(QStringLiteral("DATA")).SetValue(DataServidor());
}

void TF_eDoc::qryImpressaocartaFreteAfterPost(data::TDataSet *) {
    // ApplyUpdates sends the cached row to the table, and CommitUpdates then clears the cache so
    // that the next Post does not send it again.
    qryImpressaocartaFrete.ApplyUpdates();
    qryImpressaocartaFrete.CommitUpdates();
}

void TF_eDoc::ppDetailBand7BeforePrint() {
    TCartaFreteRelatorio &r = relatorioCartaFrete();
    // The first logo stands for all three, as they are switched together. A Tag other than 0 means
    // the load was already tried.
    if (!r.ppLogoEmpresa[0]->Enabled || r.ppLogoEmpresa[0]->Tag != 0) return;
    // Marked before loading, so that a missing or failing logo is not looked up again for every
    // letter.
    for (TRImage *i : r.ppLogoEmpresa) i->Tag = 1;
    try {
        if (const auto logo = LogotipoEmpresa())
            for (TRImage *i : r.ppLogoEmpresa) i->Picture = *logo;
    } catch (...) {
        // a letter without the logo
    }
}

void TF_eDoc::ppCartaFreteBeforePrint() {
    TCartaFreteRelatorio &r = relatorioCartaFrete();
    // each letter starts with the whole header and the title
    for (int k = 0; k < 3; ++k) {
        // The previous letter may have had its header and title removed, and the items are shared
        // by all letters of the run.
        for (TRItem *i : r.cabecalho[k]) i->Enabled = true;
        r.pplblcontrato[k]->Enabled = true;
        r.ppMemo[k]->Lines.clear();
    }
    data::TDataSet *ds = r.ppCartaFrete.DataSet;
    // Without a dataset the CIOT counts as empty and the plain freight letter texts are used.
    const QString ciot = ds ? ds->FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString().trimmed() : QString();
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    if (!ciot.isEmpty()) {
        // With a CIOT registration the three copies carry the same warning, and the number closes
        // it.
        for (int k : {2, 0, 1})
            r.ppMemo[k]->Lines = QStringList{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                                             QStringLiteral("REGISTRO NO CIOT: ") + ciot};
        for (int k = 0; k < 3; ++k) {
            r.pplblcontrato[k]->Caption = QStringLiteral("CONTRATO DE TRANSPORTES");
            r.ppLabel278[k]->Caption = QStringLiteral("RODOVIÁRIO DE BENS");
        }
    } else {
        // Without a CIOT each copy has its own warning, matching its destination label: index 0 is
        // the advance, 1 the driver and 2 the bottom copy.
        r.ppMemo[2]->Lines = QStringList{atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                                         QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")};
        r.ppMemo[0]->Lines = QStringList{atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                                         QStringLiteral("PLACA E DADOS DO MOTORISTA")};
        r.ppMemo[1]->Lines = QStringList{atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")};
        // Both branches set both captions, because the labels still hold the texts of the letter
        // before.
        for (int k = 0; k < 3; ++k) {
            r.pplblcontrato[k]->Caption = QStringLiteral("CARTA FRETE");
            r.ppLabel278[k]->Caption.clear();
        }
    }
    // Must stay last: it may switch off items that the loop at the top has just switched on.
    verificarCabecalhoCartaFrete();
}

void TF_eDoc::verificarCabecalhoCartaFrete() {
    data::TDataSet *ds = relatorioCartaFrete().ppCartaFrete.DataSet;
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    // the carrier of the letter's own CT-e
    const QVariant emitente = ds->FieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE")).Value();
    if (emitente.isNull() || !emitente.isValid()) return;
    // The condition restricts the search to carriers with the flag at 1, so a carrier without a
    // row or without the flag gives null and the header stays.
    const QVariant retirar = BuscaCampo(
        QStringLiteral("VORNA_VEN.PARAMETROS"), QStringLiteral("RETIRAR_CABECALHO_CARTA_FRETE"),
        QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("RETIRAR_CABECALHO_CARTA_FRETE = 1"), emitente);
    if (!retirar.isNull() && retirar.toInt() == 1) exibirCabecalhoCartaFrete();
}

void TF_eDoc::exibirCabecalhoCartaFrete() {
    TCartaFreteRelatorio &r = relatorioCartaFrete();
    data::TDataSet *ds = r.ppCartaFrete.DataSet;
    // Despite its name, this method can also hide the header: it stays for a letter with a CIOT
    // and goes for one without. The pplblcontrato title goes in both cases. With a CIOT,
    // "RODOVIÁRIO DE BENS" still prints below it; without one that caption is already empty.
    const bool mostra = ds && !ds->FieldByName(QStringLiteral("REGISTRO_CIOT")).AsString().trimmed().isEmpty();
    for (int k = 0; k < 3; ++k) {
        for (TRItem *i : r.cabecalho[k]) i->Enabled = mostra;
        r.pplblcontrato[k]->Enabled = false;
    }
}

void TF_eDoc::imprimirCartaFrete(bool Imprimir, data::TDataSource *Origem) {
    TCartaFreteRelatorio &r = relatorioCartaFrete();
    data::TDataSource *ds = Origem ? Origem : &dsCartaFreteImpressa;
    // One report serves both lists, so the dataset is set on every run and the earlier preparation
    // is dropped before output.
    r.ppCartaFrete.DataSet = ds->DataSet();
    r.ppCartaFrete.Unprepare();
    if (Imprimir) {
        r.ppCartaFrete.DeviceType = QStringLiteral("Printer");
        // Direct printing asks nothing; the preview branch below is the one that shows the pages
        // first.
        r.ppCartaFrete.ShowPrintDialog = false;
        r.ppCartaFrete.Print();
        return;
    }
    r.ppCartaFrete.DeviceType = QStringLiteral("Screen");
    auto *preview = CreateForm<TF_Preview>(this);
    try {
        // The preview borrows the report, which stays with the form after the preview window is
        // freed.
        preview->Execute(&r.ppCartaFrete);
    } catch (...) {
        preview->Free();
        throw;
    }
    preview->Free();
}

// ---------------------------------------------------------------- entry notes

void TF_eDoc::geraNotaEntradaCartaFrete() {
    PreparaConsultas(*this);
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    for (data::TQuery *q : {&Q_CartaFrete, &Q_CartaFreteImpressa}) {
        // An open query is used as it stands, so the letters are those of the last
        // separarCartasFrete.
        if (!q->Active()) q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            // a letter keeps the note it has (a second run makes none)
            const QVariant nota =
                BuscaCampo(QStringLiteral("VORNA_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                           QStringLiteral("SEQUENCIAL_CARTA_FRETE"), QString(),
                           q->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsLargeInt());
            if (!nota.isNull()) continue;
            // The check above is by letter but the procedure takes the CT-e. The check runs again
            // before each call, so notes that an earlier call made for other letters of the same
            // CT-e are seen and skipped.
            db->Execute(QStringLiteral("CALL pkg_cte.gerar_nota_entrada_carta_frete($1)"),
                        {q->FieldByName(QStringLiteral("ID_CTE")).AsLargeInt()});
            // Each call is committed by itself. If a later one fails, the notes already made
            // remain, and a new run goes on with the letters that have none.
            db->Commit();
        }
    }
}

// "Documentos" on the CT-e tab: the entry notes of the freight service of
// the ticked CT-e's letters, new and printed.
void TF_eDoc::documentosCTe() {
    QList<qint64> ctes(CTeAvulsoMarcados.cbegin(), CTeAvulsoMarcados.cend());
    // Sorting gives a fixed processing order, whatever order the ticked set yields.
    std::sort(ctes.begin(), ctes.end());
    if (ctes.isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Selecione um CT-e para prosseguir! "), mtWarning, {mbOK});
        return;
    }
    try {
        // This has to run before geraNotaEntradaCartaFrete, which takes its letters from the two
        // queries filled here.
        separarCartasFrete(ctes);
        // Both lists are also empty when the only letters belong to the company's own fleet, since
        // the query leaves those out.
        if (Q_CartaFrete.IsEmpty() && Q_CartaFreteImpressa.IsEmpty()) {
            exibirLog(QStringLiteral("Nenhuma Carta Frete nos CT-e selecionados."), clBlack);
            return;
        }
        exibirLog(QStringLiteral("Gerando as Notas de Entrada das Cartas Frete..."), clBlack);
        geraNotaEntradaCartaFrete();
        exibirLog(QStringLiteral("Notas de Entrada das Cartas Frete geradas."), clGreen);
    } catch (const data::Exception &e) {
        // A database error ends the run and shows in the log in red; notes committed before it are
        // kept.
        exibirLog(e.Message(), clRed);
    }
}
