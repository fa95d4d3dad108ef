/*
 * Shows the approval history of one payable item together with its creation time. The constructor
 * prepares the history query and an empty creation label; Abre binds the item's kind and key,
 * opens the history and then looks up the creation time with a second, temporary query.
 */
#include "payables/approval/U_Detalhe_Aprovacao_Titulo_Pagar.h"

#include <memory>

TF_Detalhe_Aprovacao_Titulo_Pagar *F_Detalhe_Aprovacao_Titulo_Pagar = nullptr;

// Any TIPO other than V or A, null included, is shown as a rejection. Rows follow the record id,
// not the displayed date.
TF_Detalhe_Aprovacao_Titulo_Pagar::TF_Detalhe_Aprovacao_Titulo_Pagar(ui::TComponent *AOwner)
    : TF_Aprovacao_Consulta(
          AOwner, "Detalhe",
          "SELECT /*PRG# 3454*/ CASE A.TIPO WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação'\n"
          "                     ELSE 'Não Aprovação' END AS \"Registro\",\n"
          "       A.USUARIO AS \"Usuário\", TO_CHAR(A.DATA, 'DD/MM/YYYY HH24:MI') AS \"Data\"\n"
          "  FROM PKG_TITULO_PAGAR_APROVACAO.REGISTROS(:TIPO, CAST(:SEQUENCIAL AS NUMERIC)) A\n"
          " ORDER BY A.ID_TITULO_PAGAR_APROVACAO") {
    SetName("F_Detalhe_Aprovacao_Titulo_Pagar");
    SetWidth(520);
    SetHeight(300);
    Q_Detalhe = Q_Registro;
    Q_Detalhe->Name = "Q_Detalhe";
    auto *topo = ui::Make<ui::TPanel>(this, "Panel1", this);
    topo->SetAlign(ui::alTop);
    topo->SetHeight(28);
    Label1 = ui::Make<ui::TLabel>(this, "Label1", topo);
    Label1->SetCaption("Criação");
    Label1->SetBounds(8, 6, 60, 16);
    lblCriacao = ui::Make<ui::TLabel>(this, "lblCriacao", topo);
    lblCriacao->SetBounds(72, 6, 200, 16);
}

// The key travels as a double, which holds whole numbers exactly up to 9007199254740992 (2 to the
// 53rd).
void TF_Detalhe_Aprovacao_Titulo_Pagar::Abre(const QString &Tipo, qint64 Sequencial) {
    Q_Detalhe->Close();
    Q_Detalhe->ParamByName("TIPO").SetAsString(Tipo);
    Q_Detalhe->ParamByName("SEQUENCIAL").SetAsFloat(double(Sequencial));
    Q_Detalhe->Open();
    // Each branch of the union tests :TIPO against its own letter, so one table at most can
    // answer: with "M" and 120, only the bank movement whose key is 120 is returned. A new kind
    // needs a branch here, or its creation label stays blank. The query lives only until the
    // method returns.
    auto q = std::make_unique<data::TQuery>();
    q->SetSQLText("SELECT TO_CHAR(CRIACAO, 'DD/MM/YYYY HH24:MI') AS CRIACAO FROM (\n"
                  "  SELECT DATA_CRIACAO AS CRIACAO FROM VORNA_FIN.TITULO_PAGAR\n"
                  "   WHERE :TIPO = 'T' AND SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)\n"
                  "  UNION ALL SELECT DATA_CRIACAO FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
                  "   WHERE :TIPO = 'M' AND SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:CHAVE AS NUMERIC)\n"
                  "  UNION ALL SELECT DATA FROM VORNA_FIN.INSTRUCAO_TITULO\n"
                  "   WHERE :TIPO = 'I' AND SEQUENCIAL_INSTRUCAO_RECEBER = CAST(:CHAVE AS NUMERIC)\n"
                  "  UNION ALL SELECT DATA_CRIACAO FROM VORNA_FIN.HISTORICO_OCORRENCIA\n"
                  "   WHERE :TIPO = 'O' AND ID_HISTORICO_OCORRENCIA = CAST(:CHAVE AS NUMERIC)) X");
    q->ParamByName("TIPO").SetAsString(Tipo);
    q->ParamByName("CHAVE").SetAsFloat(double(Sequencial));
    q->Open();
    // An unknown kind or key gives no row; the label is then cleared so that the time of an item
    // opened earlier does not remain.
    lblCriacao->SetCaption(q->IsEmpty() ? QString() : q->FieldByName("CRIACAO").AsString());
}
