/*
 * Lists the cancellation records of one item, whichever of four kinds it is. The constructor joins
 * four SELECTs, one per key column, into the base form's query. Abre then puts the key in one
 * parameter and 0 in the others before opening it.
 */
#include "payables/approval/U_AprovacaoTituloPagarOcorrencia.h"

TF_AprovacaoTituloPagarOcorrencia *F_AprovacaoTituloPagarOcorrencia = nullptr;

namespace {

// Here %1 fills both the column and its parameter name. ORDEM carries the raw date for sorting,
// because the formatted text would put 02/01/2025 before 31/12/2024.
QString Bloco(const char *coluna) {
    return QStringLiteral("SELECT TO_CHAR(O.DATA, 'DD/MM/YYYY HH24:MI') AS \"Data\",\n"
                          "       O.USUARIO_LIBERACAO AS \"Usuário Liberação\",\n"
                          "       O.USUARIO_SOLICITANTE AS \"Usuário Solicitante\",\n"
                          "       SUBSTR(O.MOTIVO, 1, 200) AS \"Motivo\", O.DATA AS ORDEM\n"
                          "  FROM VORNA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO O\n"
                          " WHERE O.%1 = CAST(:%1 AS NUMERIC)\n")
        .arg(QLatin1String(coluna));
}

const char *const kColunas[] = {"SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_MOVIMENTO_BANCARIO",
                                "SEQUENCIAL_INSTRUCAO_RECEBER", "ID_HISTORICO_OCORRENCIA"};

} // namespace

TF_AprovacaoTituloPagarOcorrencia::TF_AprovacaoTituloPagarOcorrencia(ui::TComponent *AOwner)
    : TF_Aprovacao_Consulta(
          AOwner, "Histórico Cancelamento de Visto e Aprovação",
          "SELECT \"Data\", \"Usuário Liberação\", \"Usuário Solicitante\", \"Motivo\" FROM (\n" +
              Bloco(kColunas[0]) + "UNION ALL\n" + Bloco(kColunas[1]) + "UNION ALL\n" + Bloco(kColunas[2]) +
              "UNION ALL\n" + Bloco(kColunas[3]) + ") X ORDER BY ORDEM") {
    SetName("F_AprovacaoTituloPagarOcorrencia");
    Q_Ocorrencia = Q_Registro;
    Q_Ocorrencia->Name = "Q_Ocorrencia";
}

void TF_AprovacaoTituloPagarOcorrencia::Abre(const QString &Tipo, qint64 Chave) {
    static const QStringList tipos{"T", "M", "I", "O"};
    Q_Ocorrencia->Close();
    // The letters in tipos must stay in step with kColunas: "I" with key 42 sets
    // SEQUENCIAL_INSTRUCAO_RECEBER to 42. An unknown letter leaves all four at 0.
    for (int i = 0; i < 4; ++i)
        Q_Ocorrencia->ParamByName(kColunas[i]).SetAsFloat(tipos.indexOf(Tipo) == i ? double(Chave) : 0);
    Q_Ocorrencia->Open();
}
