/*
 * Builds a read-only sheet from one table of captions and columns, and fills it from the dataset
 * row the caller passes. The constructor makes a pair of labels per table entry and keeps the
 * value labels in valores_; Mostra then pairs them with their columns by index, and Valor finds
 * them by caption. valores_ must therefore keep the table's order and length.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

#include "platform/data/Data.h"

using namespace ui;

namespace {
// Caption and column of each detail, in the form's order.
const struct {
    // The caption is also the key Valor searches by, so changing its text changes what callers
    // must ask for.
    const char *rotulo, *coluna;
} kCampos[] = {{"Chave", "SEQUENCIAL_TITULO_RECEBER"},
               {"Local", "DESC_EMPRESA_LOCAL"},
               {"Empresa", "DESC_EMPRESA"},
               {"Espécie", "DESC_ESPECIE"},
               {"Número", "NUMERO_TITULO"},
               {"Cliente", "DESC_CLIENTE"},
               {"Emitente", "DESC_EMITENTE"},
               {"Agente", "DESC_REPRESENTANTE"},
               {"Empenho", "DESC_EMPENHO"},
               {"Espécie Cobrança", "DESC_ESPECIE_COBRANCA"},
               {"Banco", "DESC_BANCO"},
               {"Objeto Custo", "DESC_OBJETO_CUSTO"},
               {"Conta Corrente", "DESC_CONTA_CORRENTE"},
               {"Emissão", "DATA_EMISSAO"},
               {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
               {"Vencimento", "DATA_VENCIMENTO"},
               {"Moeda", "DESC_INDICE"},
               {"Valor", "VALOR"},
               {"Multa", "MULTA"},
               {"Mora Diária", "MORA_DIARIA"},
               {"Desconto", "DESCONTO"},
               {"Abatimento", "ABATIMENTO"},
               {"Valor Atualizado", "VALOR_ATUALIZADO"},
               {"Nº Título Banco", "NUMERO_TITULO_BANCO"},
               {"Observação", "DESC_OBSERVACAO"}};
} // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent *AOwner)
    : TF_Consult_Form5(AOwner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    SetCaption(QStringLiteral("Detalhes Título Receber"));
    SetBounds(0, 0, 620, 640);
    B_Localiza->SetVisible(false);
    // Rows are 22 apart from 44: the 25th starts at 44 + 24 * 22 = 572 and ends at 585, inside the
    // form's 640. A longer table needs a taller form.
    int y = 44, i = 0;
    for (const auto &c : kCampos) {
        auto *r = Make<TLabel>(this, QStringLiteral("lblRotulo%1").arg(i), this);
        r->SetCaption(QString::fromUtf8(c.rotulo));
        r->SetBounds(8, y, 130, 13);
        auto *v = Make<TLabel>(this, QStringLiteral("lblValor%1").arg(i), this);
        v->SetBounds(145, y, 460, 13);
        valores_ << qMakePair(QString::fromUtf8(c.rotulo), v);
        y += 22;
        ++i;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::Mostra(data::TDataSet &Titulo) {
    for (int i = 0; i < valores_.size(); ++i) {
        // A column the dataset lacks blanks its label, so no text of an earlier row stays behind.
        data::TField *f = Titulo.FindField(QString::fromLatin1(kCampos[i].coluna));
        valores_[i].second->SetCaption(f ? f->DisplayText() : QString());
    }
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::Valor(const QString &Rotulo) const {
    for (const auto &[r, l] : valores_)
        if (r == Rotulo) return l->Caption();
    // An unknown caption and an empty value look the same to the caller.
    return {};
}
