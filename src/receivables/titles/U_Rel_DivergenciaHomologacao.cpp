/*
 * Prints the field differences recorded for bank slips in the current database session, with the
 * old and new value of each changed field. The constructor builds one fixed query, and its filters
 * are bound only when the print method runs, so the caller fills the title list, account and kind
 * on the form first. The print method opens the query, lays out a report in memory over it and
 * hands that to the preview. Query, report and preview must stay alive together while the preview
 * runs, and the scope guards release them in the right order.
 */
#include "receivables/titles/U_Rel_DivergenciaHomologacao.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Preview.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/report/Report.h"

#include <QScopeGuard>

using namespace ui;

TF_Rel_DivergenciaHomologacao *F_Rel_DivergenciaHomologacao = nullptr;

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    SetCaption(QStringLiteral("Divergências Homologação Boleto"));
    Q_DivergenciaHomologacaoBoleto = new data::TQuery();
    Q_DivergenciaHomologacaoBoleto->Name = QStringLiteral("Q_DivergenciaHomologacaoBoleto");
    // The joins are inner, so a divergence whose account, title, company, kind, agency or bank row
    // is missing does not appear. Rows are tied to the database session, so the query has to run
    // on the same session that recorded them. Company codes are padded to two digits: 7 is shown
    // as (07).
    Q_DivergenciaHomologacaoBoleto->SQL()
        << QStringLiteral("SELECT D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO,")
        << QStringLiteral("  CC.NUMERO_CONTA || '-' || COALESCE(CC.DIGITO_CONTA, '') || ' - ' || CC.NOME AS CONTA_DESCRICAO,")
        << QStringLiteral("  '(' || LPAD(E.CODIGO_EMPRESA::text, 2, '0') || ')' || E.RAZAO_SOCIAL AS RAZAO_SOCIAL,")
        << QStringLiteral("  T.CODIGO_BANCO || ' - ' || B.NOME AS BANCO_DESCRICAO,")
        << QStringLiteral("  EC.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO AS ESPECIE_COBRANCA_DESCRICAO,")
        << QStringLiteral("  A.CODIGO_AGENCIA || ' - ' || A.NOME AS AGENCIA_DESCRICAO")
        << QStringLiteral("  FROM VORNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D")
        << QStringLiteral("  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("  JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER")
        << QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
        << QStringLiteral("  JOIN VORNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA")
        << QStringLiteral("  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA")
        << QStringLiteral("  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO")
        << QStringLiteral(" WHERE D.SESSAO = VORNA.SESSAO_ATUAL()")
        << QStringLiteral("   AND VORNA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1")
        << QStringLiteral("   AND (CAST(:TITULOS AS text) = '' OR D.SEQUENCIAL_TITULO_RECEBER =")
        << QStringLiteral("        ANY (STRING_TO_ARRAY(CAST(:TITULOS AS text), ',')::numeric[]))")
        << QStringLiteral("   AND (CAST(:CONTA AS numeric) = 0 OR D.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS numeric))")
        << QStringLiteral("   AND (CAST(:ESPECIE AS numeric) = 0 OR D.ID_ESPECIE_COBRANCA = CAST(:ESPECIE AS numeric))")
        << QStringLiteral(" ORDER BY D.CAMPO_ALTERADO");
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() {
    delete Q_DivergenciaHomologacaoBoleto;
    // The pointer is cleared only when it refers to this instance, so destroying another instance
    // leaves it intact.
    if (F_Rel_DivergenciaHomologacao == this) F_Rel_DivergenciaHomologacao = nullptr;
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    using namespace report;
    data::TQuery *q = Q_DivergenciaHomologacaoBoleto;
    // Closes the query on every way out, exceptions included. Being declared before the report, it
    // runs after the report is destroyed, so the bands never outlive their open dataset.
    auto fecha = qScopeGuard([q] { q->Close(); });
    QStringList titulos;
    for (const qint64 t : Titulos)
        titulos << QString::number(t);
    q->Close();
    // The list travels as one text parameter that the SQL splits back into numbers: titles 12 and
    // 34 become "12,34". A repeated title does not repeat rows, since the array is only tested for
    // membership.
    q->ParamByName(QStringLiteral("TITULOS")).SetAsString(titulos.join(QLatin1Char(',')));
    q->ParamByName(QStringLiteral("CONTA")).SetValue(Conta);
    q->ParamByName(QStringLiteral("ESPECIE")).SetValue(Especie);
    q->Open();
    TReport r;
    r.Name = QStringLiteral("ppR_DivergenciaHomologacao");
    r.Page.PaperSize = TPaperSize::Letter;
    r.DataSet = q;
    const double largura = r.BandWidth();
    TRBand *cab = r.AddBand(TBandType::rbPageHeader, QStringLiteral("Cabecalho"));
    cab->Height = 46;
    PoeLogotipo(cab);
    cab->AddLabel(QStringLiteral("ppLbl_TituRelatorio"), QStringLiteral("Divergências Homologação Boleto"), 60, 2, 120);
    // the heading of the first row: the run's rows are of one account and kind
    const auto campo = [q](const char *c) { return q->IsEmpty() ? QString() : q->FieldByName(QString::fromLatin1(c)).AsString(); };
    // The five heading lines start at 12 and step by 5, so the last sits at 32, above the column
    // titles at 40. One more line would land at 37 and crowd them.
    double y = 12;
    for (const auto &[rotulo, coluna] : {std::pair{"Empresa: ", "RAZAO_SOCIAL"}, std::pair{"Banco: ", "BANCO_DESCRICAO"},
                                         std::pair{"Agência: ", "AGENCIA_DESCRICAO"},
                                         std::pair{"Conta Corrente: ", "CONTA_DESCRICAO"},
                                         std::pair{"Espécie Cobrança: ", "ESPECIE_COBRANCA_DESCRICAO"}}) {
        // The column name also serves as the label's name. The caption needs the UTF-8 conversion
        // because of its accents; the values are fixed here, from the row the query stands on
        // after opening.
        cab->AddLabel(QString::fromLatin1(coluna), QString::fromUtf8(rotulo) + campo(coluna), 60, y, 130);
        y += 5;
    }
    cab->AddLabel(QStringLiteral("T_CAMPO"), QStringLiteral("Campo Alterado"), 0, 40, 50);
    cab->AddLabel(QStringLiteral("T_ANTIGO"), QStringLiteral("Valor Antigo"), 52, 40, 70);
    cab->AddLabel(QStringLiteral("T_NOVO"), QStringLiteral("Valor Novo"), 124, 40, 70);
    cab->AddHorLine(QStringLiteral("LinhaCabecalho"), 45, largura);
    TRBand *det = r.AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    det->Height = 5;
    det->AddDBText(QStringLiteral("CAMPO_ALTERADO"), q, QStringLiteral("CAMPO_ALTERADO"), 0, 0, 50);
    // The left positions repeat those of the column titles, 52 and 124, so both places must change
    // together.
    for (const auto &[nome, x] : {std::pair{"VALOR_ANTIGO", 52.0}, std::pair{"VALOR_NOVO", 124.0}}) {
        auto *m = det->Add<TRMemo>(QString::fromLatin1(nome));
        m->DataSet = q;
        m->DataField = QString::fromLatin1(nome);
        m->Left = x;
        m->Width = 70;
    }
    TRBand *rod = r.AddBand(TBandType::rbPageFooter, QStringLiteral("Rodape"));
    rod->AddHorLine(QStringLiteral("LinhaRodape"), 0, largura);
    rod->AddLabel(QStringLiteral("Sistema"), QStringLiteral("VORNA - Sistemas Corporativos"), 0, 2);
    rod->AddLabel(QStringLiteral("ppabl_USUARIO"), QStringLiteral("Usuário: ") + UsuarioBanco(), 60, 2, 50);
    auto *em = rod->AddSysData(QStringLiteral("Emissao"), TSysDataType::qrsDateTime, 115, 2, 50);
    em->OnPrint = [](TRItem *, QString &t) { t = QStringLiteral("Emissão: ") + t; };
    rod->AddSysData(QStringLiteral("Pagina"), TSysDataType::qrsPageOfPages, largura - 25, 2, 25);
    F_Preview = CreateForm<TF_Preview>(Application);
    // Runs first of the two guards, so the preview is freed while the report it was given still
    // exists.
    auto libera = qScopeGuard([] { FreeAndNil(F_Preview); });
    F_Preview->Execute(&r);
}
