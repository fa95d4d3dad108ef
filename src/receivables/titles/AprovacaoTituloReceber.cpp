/*
 * Builds the PDF of a receivable title and moves the title between its approval states.
 * MudaSituacaoAprovacao drives the work: it locks the title row, checks state and permission,
 * writes the new state and a log entry, and when sending for approval also stores the PDF. That
 * PDF comes from RelatorioTituloPdf, which has a RelatorioTitulo open its query and lay out the
 * bands, exports to a temporary file and reads the bytes back. GravaRelatorioAprovacao then keeps
 * the bytes beside the title. Failures travel as exceptions, so a half-done change can be rolled
 * back.
 */
#include "receivables/titles/AprovacaoTituloReceber.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "platform/report/Report.h"
#include "receivables/titles/RegrasTituloReceber.h"

#include <QFile>
#include <QTemporaryDir>

namespace receber {

namespace {

// Borrows the database that a fresh query is bound to. The pointer is used after this query is
// gone, so the database must not belong to the query.
data::TDatabase *Banco() {
    data::TQuery q;
    return q.Database();
}

} // namespace

// Opens the query for one title and builds the report over it. Returns false, with no bands built,
// when no row comes back. Call it once per object, since SQL lines and bands are added to what is
// there. The query has to stay open until the export, which reads its fields.
bool RelatorioTitulo::Abre(qint64 chave, const QDate &data) {
    data::TQuery &q = consulta;
    // EMPRESA is an inner join, so its row must exist for the title to be found; the other tables
    // are left joins and merely leave their fields null. ARQUIVO takes the server's clock: title
    // 57 at 14:15:00 on 5 March 2024 gives TR57_05032024_141500.
    q.SQL() << QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER AS CHAVE, T.NUMERO_TITULO, T.CODIGO_EMPRESA,")
            << QStringLiteral("  EMP.RAZAO_SOCIAL AS EMPRESA, LOC.RAZAO_SOCIAL AS EMPRESA_LOCAL, E.CODIGO_ESPECIE,")
            << QStringLiteral("  CLI.RAZAO_SOCIAL AS CLIENTE, EMI.RAZAO_SOCIAL AS EMITENTE, REP.RAZAO_SOCIAL AS AGENTE,")
            << QStringLiteral("  G.DESCRICAO AS EMPENHO, B.NOME AS BANCO, CC.NUMERO_CONTA, T.DATA_EMISSAO,")
            << QStringLiteral("  T.DATA_VENCIMENTO, I.DESCRICAO AS INDICE, T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO,")
            << QStringLiteral("  T.DATA_DESCONTO, T.ABATIMENTO, T.USUARIO_CRIACAO, T.DATA_CRIACAO, T.OBSERVACAO,")
            << QStringLiteral("  PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA AS date)) "
                              "AS VALOR_ATUALIZADO,")
            << QStringLiteral("  'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(VORNA.DATA_SERVIDOR(), "
                              "'DDMMYYYY_HH24MISS') AS ARQUIVO")
            << QStringLiteral("  FROM VORNA_FIN.TITULO_RECEBER T")
            << QStringLiteral("  JOIN VORNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
            << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                              "T.SEQUENCIAL_ESPECIE_TITULO")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = "
                              "T.CODIGO_REPRESENTANTE")
            << QStringLiteral("  LEFT JOIN VORNA_GER.EMPENHO G ON G.CODIGO_EMPENHO = T.CODIGO_EMPENHO")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                              "T.SEQUENCIAL_CONTA_CORRENTE")
            << QStringLiteral("  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE")
            << QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)");
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    // DATA is the day for which VALOR_ATUALIZADO is computed; the other columns don't depend on
    // it.
    q.ParamByName(QStringLiteral("DATA")).SetValue(data);
    q.Open();
    if (q.IsEmpty()) return false;

    using namespace report;
    TReport &r = relatorio;
    r.Name = QStringLiteral("ppReport_Ocorrencia");
    r.ReportTitle = QStringLiteral("Título a Receber Manual");
    r.DataSet = &q;
    r.ShowProgress = false;
    TRBand *cab = r.AddBand(TBandType::rbPageHeader, QStringLiteral("Cabecalho"));
    cab->Height = 22;
    PoeLogotipo(cab);
    cab->AddLabel(QStringLiteral("Titulo"), QStringLiteral("Título a Receber Manual"), 60, 4);
    TRBand *det = r.AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    det->Height = 120;
    const struct {
        const char *rotulo, *campo;
    } linhas[] = {{"Chave:", "CHAVE"},         {"Número:", "NUMERO_TITULO"},  {"Empresa:", "EMPRESA"},
                  {"Local:", "EMPRESA_LOCAL"}, {"Espécie:", "CODIGO_ESPECIE"}, {"Cliente:", "CLIENTE"},
                  {"Emitente:", "EMITENTE"},   {"Agente:", "AGENTE"},         {"Empenho:", "EMPENHO"},
                  {"Banco:", "BANCO"},         {"Conta:", "NUMERO_CONTA"},    {"Emissão:", "DATA_EMISSAO"},
                  {"Vencimento:", "DATA_VENCIMENTO"}, {"Moeda:", "INDICE"},   {"Multa:", "MULTA"},
                  {"Mora Diária:", "MORA_DIARIA"},    {"Desconto:", "DESCONTO"},
                  {"Data Desconto:", "DATA_DESCONTO"}, {"Criação:", "USUARIO_CRIACAO"},
                  {"Observação:", "OBSERVACAO"}};
    // Both loops share y and i, so rows keep stacking and the R and C names stay unique. The 20
    // rows of the table take y 0 to 95; the three amounts follow at 100, 105 and 110 as R20 to
    // R22, which fits the band height of 120. A new row needs 5 more units.
    double y = 0;
    int i = 0;
    for (const auto &l : linhas) {
        det->AddLabel(QStringLiteral("R%1").arg(i), QString::fromUtf8(l.rotulo), 0, y, 35);
        det->AddDBText(QStringLiteral("C%1").arg(i), &q, QString::fromLatin1(l.campo), 38, y, 140);
        y += 5;
        ++i;
    }
    for (const auto &[rotulo, campo] : {std::pair{"Valor:", "VALOR"}, std::pair{"Abatimento:", "ABATIMENTO"},
                                        std::pair{"Valor Atualizado:", "VALOR_ATUALIZADO"}}) {
        det->AddLabel(QStringLiteral("R%1").arg(i), QString::fromUtf8(rotulo), 0, y, 35);
        auto *v = det->AddLabel(QStringLiteral("C%1").arg(i), QString(), 38, y, 60);
        const QString c = QString::fromLatin1(campo);
        // Amounts are plain labels filled at print time, so that FormataValor shapes the text. The
        // field name is copied because the loop variable is gone by then; the query is held by
        // reference and must outlive the printing, which it does as a member beside the report.
        v->OnPrint = [&q, c](TRItem *, QString &t) { t = titulos::FormataValor(q.FieldByName(c).AsCurrency()); };
        y += 5;
        ++i;
    }
    TRBand *rod = r.AddBand(TBandType::rbPageFooter, QStringLiteral("Rodape"));
    rod->AddLabel(QStringLiteral("Usuario"), QStringLiteral("Usuário: ") + UsuarioBanco(), 0, 1);
    return true;
}

// Returns the PDF bytes, or an empty array when Abre finds no title. A folder or file that can't
// be used raises an exception instead.
QByteArray RelatorioTituloPdf(qint64 chave, const QDate &data) {
    RelatorioTitulo rel;
    if (!rel.Abre(chave, data)) return {};
    data::TQuery &q = rel.consulta;
    // the file lives in a private folder of its own, removed with it
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw data::Exception(QStringLiteral("Não foi possível criar a pasta temporária do relatório."));
    const QString arquivo = pasta.filePath(q.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(".PDF"));
    rel.relatorio.ExportToPdf(arquivo);
    // Declared after the folder, so it is closed before the folder is removed; the bytes are
    // already in memory by then.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o relatório ") + arquivo + QStringLiteral("."));
    return f.readAll();
}

// Updates first and inserts only if no row was touched, so sending a title again replaces its
// stored report. It opens no transaction of its own; the caller decides when the write becomes
// final.
void GravaRelatorioAprovacao(qint64 chave, const QByteArray &pdf) {
    data::TQuery u;
    u.SQL() << QStringLiteral("UPDATE VORNA_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :PDF")
            << QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)");
    // The stored name has no time stamp, unlike the exported file: title 57 gives TR57.PDF each
    // time.
    const QString nome = QStringLiteral("TR%1.PDF").arg(chave);
    u.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    u.ParamByName(QStringLiteral("PDF")).SetAsBlob(pdf);
    u.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    u.ExecSQL();
    if (u.RowsAffected() > 0) return;
    data::TQuery i;
    i.SQL() << QStringLiteral("INSERT INTO VORNA_FIN.TITULO_RECEBER_ANEXO (SEQUENCIAL_TITULO_RECEBER_ANEXO,")
            << QStringLiteral("  SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)")
            << QStringLiteral("VALUES (NEXTVAL('VORNA_FIN.SQ_TITULO_RECEBER_ANEXO'), CAST(:CHAVE AS numeric), :NOME, :PDF)");
    i.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    i.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    i.ParamByName(QStringLiteral("PDF")).SetAsBlob(pdf);
    i.ExecSQL();
}

// Sets the state to N when `encaminha` is true, else to P, and returns it. Refusals are thrown
// before anything is written.
QString MudaSituacaoAprovacao(qint64 chave, bool encaminha, bool direitoAlterar) {
    data::TDatabase *db = Banco();
    // Joins a transaction the caller already has open, and then leaves commit and rollback to that
    // caller.
    const bool propria = !db->InTransaction();
    QString nova;
    try {
        if (propria) db->StartTransaction();
        // the row is held from the check to the write
        data::TQuery s;
        s.SQL() << QStringLiteral("SELECT SITUACAO_APROVACAO, DATA_BAIXA FROM VORNA_FIN.TITULO_RECEBER")
                << QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric) FOR UPDATE");
        s.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        s.Open();
        if (s.IsEmpty()) throw data::Exception(QStringLiteral("Título a receber não encontrado!"));
        // Trimmed and uppercased, so " n" compares as N.
        const QString antiga = s.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString().trimmed().toUpper();
        if (!s.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull())
            throw data::Exception(QStringLiteral("Operação não permitida! O Título já foi baixado."));
        // N blocks both directions: a pending title can neither be sent again nor returned to
        // editing from here.
        if (antiga == QLatin1String("N"))
            throw data::Exception(QStringLiteral(
                "Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                "Aprovação para Reabrir e realizar novas alterações!."));
        // A blank state counts as approved, the same as A.
        const bool aprovado = antiga == QLatin1String("A") || antiga.isEmpty();
        // Returning an approved title to editing needs both `direitoAlterar` and ALTERAR_TITULO
        // equal to 1 for the database user; a null or blank value is refused. Other moves,
        // including sending an approved title again, need only `direitoAlterar`.
        if (!encaminha && aprovado) {
            // removing an approval is a change of the approved title
            const QVariant pode = BuscaCampo(QStringLiteral("VORNA_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                             QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed());
            if (!direitoAlterar || pode.toString().trimmed() != QLatin1String("1"))
                throw data::Exception(
                    QStringLiteral("Usuário sem permissão para remover a aprovação do Título à Receber!"));
        } else if (!direitoAlterar) {
            throw data::Exception(QStringLiteral("Usuário sem permissão para alterar o Título à Receber!"));
        }
        nova = encaminha ? QStringLiteral("N") : QStringLiteral("P");
        // The approval date and user are cleared along with the state, so neither N nor P carries
        // marks of an earlier approval.
        db->Execute(QStringLiteral("UPDATE vorna_fin.titulo_receber SET situacao_aprovacao = $1, data_aprovacao = NULL,"
                                   " usuario_aprovacao = NULL WHERE sequencial_titulo_receber = $2"),
                    {nova, chave});
        // Logged in the same transaction, so a rollback removes the entry too. A blank old state
        // is written as A: title 57 returned to editing reads "Chave: 57 Situação: A -> P".
        db->Execute(QStringLiteral("INSERT INTO vorna.log_vorna (usuario, data, form, action, observacao)"
                                   " VALUES (UPPER(SESSION_USER), VORNA.DATA_SERVIDOR(), 'F_Titulo_Receber_Novo_Detalhe',"
                                   " $1, $2)"),
                    {encaminha ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"),
                     QStringLiteral("Chave: %1 Situação: %2 -> %3")
                         .arg(chave)
                         .arg(antiga.isEmpty() ? QStringLiteral("A") : antiga, nova)});
        // Done before the commit, so if the PDF fails, the new state isn't kept without its
        // report. The updated value is computed for the server's date, not the workstation's.
        if (encaminha) GravaRelatorioAprovacao(chave, RelatorioTituloPdf(chave, DataServidor().date()));
        if (propria) db->Commit();
    } catch (...) {
        // Rolls back only a transaction started here and still open, as the failure may have come
        // from starting or ending it. The original exception then goes on to the caller.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    return nova;
}

} // namespace receber
