// Every form of the library laid out offscreen in the screen font, as showing
// it lays it out: no caption wider than its control, no two controls of one
// container over each other, except where the design puts them so.
// With ERP_LAYOUT_SHOTS=<folder> each form is also saved there as a picture.
#include "entities/core/U_CepCadastro.h"
#include "entities/core/U_Unidade_Medida.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "entities/kinds/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "entities/kinds/thirdparty/U_Entidade2_Terceiro.h"
#include "frame/K40213_QV52704.h"
#include "entities/core/U_Tipo_Tabela.h"
#include "entities/kinds/carrier/U_Entidade2_Transportadora.h"
#include "entities/kinds/client/U_Entidade2ClienteContaCategoria.h"
#include "entities/kinds/client/U_PropriedadeRuralAgricola.h"
#include "entities/kinds/client/U_Entidade2_ClienteCateg.h"
#include "entities/kinds/client/U_Entidade2_ClienteLinha.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Agente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_CND.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Dependente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Cobranca.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Informacao.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Proprietario.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/kinds/producer/U_EntidadePecuaristaDocumentos.h"
#include "entities/kinds/representative/DialogoLista.h"
#include "entities/kinds/representative/U_CriterioPagamentoComissao.h"
#include "entities/kinds/representative/U_Entidade2_RepresentanteCateg.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Especie_Cobranca.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"
#include "incoming/U_NotasEntradaDetalheOutraTributacao.h"
#include "incoming/U_NotasEntradaDetalheTributacao.h"
#include "integrations/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Observacao_Instrucao.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payables/approval/U_Aprovar_Compra_Detalhe_Novo_Item.h"
#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/titles/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payments/U_Banco.h"
#include "payments/U_Impressao_Cheque_Bremora.h"
#include "payments/RelatoriosCheque.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Estornar.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "payments/PagamentoTeste.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_TipoCodBar.h"
#include "platform/report/Preview.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/Legenda.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <map>

using namespace ui;

namespace {

// What the designs force: "Form.Control" (a caption) or "Form.A|B" (two
// controls over each other), with the reason.
struct Excecao {
    const char *onde;
    const char *motivo;
};
const Excecao kExcecoes[] = {
    // Alternatives in one place: the screen shows one of them at a time.
    {"TF_GerarParcelasContasPagar.cxDateEdit1|edtDiaFixo", "one due-date field per mode (date, fixed day, days)"},
    {"TF_GerarParcelasContasPagar.cxDateEdit1|Edit2", "one due-date field per mode (date, fixed day, days)"},
    {"TF_GerarParcelasContasPagar.edtDiaFixo|Edit2", "one due-date field per mode (date, fixed day, days)"},
    {"TF_GerarParcelasContasReceber.Label3|Edit2", "the first due date shown or the days typed, by the term kind"},
    {"TF_Titulo_Pagar_Detalhe.gbNotaEntrada|gbTipoBaixa",
     "the write-off group shows for an advance only, and the note group then ends above it"},
    // Controls the design sets on a toolbar's panel, over the toolbar's free end.
    {"TF_Pagamento_Titulo_Novo_Baixa.ToolBar1|ComLed1", "the cheque reader's lamp beside the toolbar's buttons"},
    {"TF_Pagamento_Titulo_Novo_Baixa.ToolBar1|B_Porta", "the cheque reader's button beside the toolbar's buttons"},
    {"TF_Pagamento_Titulo_Novo_Baixa.ToolBar1|b_CodBarManual", "the bar-code button beside the toolbar's buttons"},
    // Tabs by the record: every one of them at once is wider than the pages.
    {"TF_Titulo_Pagar_Detalhe.PageControl1", "the note, conversion and cancellation tabs show by the title"},
};

// "Form.*" stands for every finding of the form.
bool excecao(const QString &onde) {
    for (const Excecao &e : kExcecoes) {
        const QString x = QString::fromLatin1(e.onde);
        if (onde == x || (x.endsWith(".*") && onde.startsWith(x.chopped(1)))) return true;
    }
    return false;
}

bool fundo(const TControl *c) { return c->InheritsFrom("TBevel") || c->InheritsFrom("TImage"); }

QString nome(const TControl *c) { return c->Name().isEmpty() ? c->className() : c->Name(); }

struct Achados {
    QString form;
    QStringList lista;
    void add(const QString &onde, const QString &o_que) {
        const QString chave = form + "." + onde;
        if (!excecao(chave)) lista << chave + ": " + o_que;
    }
};

int largura(const QWidget *w, const QString &t) { return w->fontMetrics().horizontalAdvance(t); }

void confere(TWinControl *pai, Achados &a) {
    std::vector<TControl *> vistos;
    for (int i = 0; i < pai->ControlCount(); ++i) {
        TControl *c = pai->Controls(i);
        QWidget *w = c->Widget();
        if (!w || !c->Visible() || w->width() <= 0 || w->height() <= 0) continue;
        // The caption on its control.
        const int precisa = CaptionWidth(c);
        if (precisa > w->width())
            a.add(nome(c), QString("\"%1\" precisa de %2 px, tem %3").arg(c->Caption()).arg(precisa).arg(w->width()));
        if (auto *l = dynamic_cast<TCustomLabel *>(c); l && !l->WordWrap) {
            const QString t = static_cast<QLabel *>(w)->text();
            if (largura(w, t) > w->width())
                a.add(nome(c), QString("\"%1\" precisa de %2 px, tem %3").arg(t).arg(largura(w, t)).arg(w->width()));
        }
        if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (!g->title().isEmpty() && largura(g, g->title()) + 16 > g->width())
                a.add(nome(c), QString("título \"%1\" maior que o quadro").arg(g->title()));
            for (QRadioButton *b : g->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (!TControl::FromWidget(b) || TControl::FromWidget(b) == c)
                    if (b->sizeHint().width() > b->width())
                        a.add(nome(c), QString("opção \"%1\" precisa de %2 px, tem %3")
                                           .arg(b->text()).arg(b->sizeHint().width()).arg(b->width()));
        }
        if (auto *t = qobject_cast<QTabWidget *>(w)) {
            QTabBar *bar = t->tabBar();
            int soma = 0;
            for (int k = 0; k < bar->count(); ++k)
                if (bar->isTabVisible(k)) soma += bar->tabRect(k).width();
            if (soma > t->width()) a.add(nome(c), QString("abas precisam de %1 px, tem %2").arg(soma).arg(t->width()));
        }
        // Captions, labels and grid titles in words, not column names.
        {
            QString texto = c->Caption();
            if (auto *l = qobject_cast<QLabel *>(w)) texto = l->text();
            if (auto *g = qobject_cast<QGroupBox *>(w)) texto = g->title();
            if (PareceNomeDeCampo(QString(texto).remove(QLatin1Char('&'))))
                a.add(nome(c), QString("\"%1\" é nome de coluna, não legenda").arg(texto));
        }
        if (auto *g = dynamic_cast<TCustomDBGrid *>(c)) {
            for (int k = 0; k < g->Columns()->Count(); ++k)
                if (TColumn *col = g->Columns()->Items(k); col->Visible() && PareceNomeDeCampo(col->Title()->Caption()))
                    a.add(nome(c) + "." + col->FieldName(), QString("título \"%1\" é nome de coluna").arg(col->Title()->Caption()));
        }
        // Controls of one container side by side.
        if (!fundo(c) && !dynamic_cast<TTabSheet *>(c)) {
            for (TControl *o : vistos) {
                const QRect r = w->geometry().intersected(o->Widget()->geometry());
                if (r.width() > 0 && r.height() > 0) a.add(nome(o) + "|" + nome(c), "um sobre o outro");
            }
            vistos.push_back(c);
        }
        if (auto *wc = dynamic_cast<TWinControl *>(c)) confere(wc, a);
    }
}

// Labels and buttons of different containers over each other (a caption
// under a box of the next panel, a button drawn on another): where they
// show on the window.
void confereRotulosEBotoes(TCustomForm *f, Achados &a) {
    struct Item {
        TControl *c;
        QRect r;
    };
    std::vector<Item> itens;
    std::function<void(TWinControl *)> junta = [&](TWinControl *pai) {
        for (int i = 0; i < pai->ControlCount(); ++i) {
            TControl *c = pai->Controls(i);
            QWidget *w = c->Widget();
            if (!w || !w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
            const bool rotulo = dynamic_cast<TCustomLabel *>(c) && !static_cast<QLabel *>(w)->text().trimmed().isEmpty();
            const bool botao = dynamic_cast<TSpeedButton *>(c) || dynamic_cast<TButtonControl *>(c);
            if (rotulo || botao) itens.push_back({c, QRect(w->mapTo(f->Widget(), QPoint(0, 0)), w->size())});
            if (auto *wc = dynamic_cast<TWinControl *>(c)) junta(wc);
        }
    };
    junta(f);
    for (size_t i = 0; i < itens.size(); ++i)
        for (size_t j = i + 1; j < itens.size(); ++j) {
            if (itens[i].c->Parent() == itens[j].c->Parent()) continue;   // siblings: checked with their container
            const QRect r = itens[i].r.intersected(itens[j].r);
            if (r.width() > 1 && r.height() > 1) a.add(nome(itens[i].c) + "|" + nome(itens[j].c), "um sobre o outro");
        }
}

// The titles of the grid component's views, wherever the form keeps them.
void confereVisoes(TCustomForm *f, Achados &a) {
    for (int i = 0; i < f->ComponentCount(); ++i)
        if (auto *v = dynamic_cast<TcxGridDBTableView *>(f->Components(i)))
            for (int k = 0; k < v->ColumnCount(); ++k)
                if (TcxGridDBColumn *col = v->Columns(k); col->Visible() && PareceNomeDeCampo(col->Title()))
                    a.add(v->Name() + "." + col->Name(), QString("título \"%1\" é nome de coluna").arg(col->Title()));
}

// Forms that need more than their owner: made as their callers make them,
// over a data source or on the form that opens them (`pai`, freed after).
struct Fabrica {
    const char *nome;
    std::function<TCustomForm *(data::TDataSource *ds, std::vector<TCustomForm *> &pais)> cria;
    // A dialog that only its caller's unit makes and shows modally: `abre`
    // asks the caller for it, and it is looked at while it is up.
    std::function<void(std::vector<TCustomForm *> &pais)> abre = {};
};
template <class Pai> Pai *pai(std::vector<TCustomForm *> &pais) {
    auto *p = new Pai(nullptr);
    pais.push_back(p);
    return p;
}
template <class T> Fabrica sobreFonte(const char *nome) {
    return {nome, [](data::TDataSource *ds, std::vector<TCustomForm *> &) -> TCustomForm * { return new T(nullptr, ds); }};
}
template <class T, class Pai> Fabrica sobrePai(const char *nome) {
    return {nome, [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
                auto *p = pai<Pai>(pais);
                return new T(p, p);
            }};
}
// The incoming invoice editor and its dialogs, as the invoice list makes
// them: the editor (the application's) with its item and tax editors, the
// other taxes' editor (the application's too) and the item's split line.
template <class T> Fabrica daNotaEntrada(const char *nome, T *(*qual)(TF_NotasEntradaDetalhe *)) {
    return {nome, [qual](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
                auto *lista = CreateForm<TF_NotasEntrada>(nullptr);
                TF_NotasEntradaDetalhe *nota = lista->F_NotasEntradaDetalhe;
                // over the list of a key no invoice has, and that invoice's items
                lista->Q_Empresa->Open();
                lista->Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA").SetValue(1);
                lista->Q_Nota_Entrada->ParamByName("CHAVE").SetValue(-1);
                lista->Q_Nota_Entrada->Open();
                nota->MainTable = lista->Q_Nota_Entrada;
                nota->Q_Item_Entrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(-1);
                nota->Q_Item_Entrada->Open();
                nota->F_NotasEntradaDetalheItem->MainTable = nota->Q_Item_Entrada;
                pais.push_back(nota);   // with its item and tax editors
                pais.push_back(lista);
                return qual(nota);
            }};
}
const std::vector<Fabrica> &fabricas() {
    static const std::vector<Fabrica> l = {
        daNotaEntrada<TF_NotasEntradaDetalhe>("TF_NotasEntradaDetalhe", [](TF_NotasEntradaDetalhe *n) { return n; }),
        daNotaEntrada<TF_NotasEntradaDetalheItem>(
            "TF_NotasEntradaDetalheItem", [](TF_NotasEntradaDetalhe *n) { return n->F_NotasEntradaDetalheItem; }),
        daNotaEntrada<TF_NotasEntradaDetalheTributacao>(
            "TF_NotasEntradaDetalheTributacao", [](TF_NotasEntradaDetalhe *n) { return n->F_NotasEntradaDetalheTributacao; }),
        daNotaEntrada<TF_NotasEntradaDetalheOutraTributacao>(
            "TF_NotasEntradaDetalheOutraTributacao",
            [](TF_NotasEntradaDetalhe *n) { return n->F_NotasEntradaDetalheOutraTributacao; }),
        daNotaEntrada<TF_NotasEntradaDetalheItemObjetoCustoDetalhe>(
            "TF_NotasEntradaDetalheItemObjetoCustoDetalhe", [](TF_NotasEntradaDetalhe *n) {
                return n->F_NotasEntradaDetalheItem->F_NotasEntradaDetalheItemObjetoCustoDetalhe;
            }),
        sobreFonte<TF_Detalhe_Banco_Cheque_Valores>("TF_Detalhe_Banco_Cheque_Valores"),
        sobreFonte<TF_Detalhe_Banco_Cheque_Extenso>("TF_Detalhe_Banco_Cheque_Extenso"),
        sobreFonte<TF_Detalhe_Banco_Cheque_Extenso2>("TF_Detalhe_Banco_Cheque_Extenso2"),
        sobreFonte<TF_Detalhe_Banco_Cheque_Nominal>("TF_Detalhe_Banco_Cheque_Nominal"),
        sobreFonte<TF_Detalhe_Banco_Cheque_Data>("TF_Detalhe_Banco_Cheque_Data"),
        sobreFonte<TF_Detalhe_Banco_Cheque_Ano>("TF_Detalhe_Banco_Cheque_Ano"),
        sobreFonte<TF_Detalhe_Banco_Cheque_Vencimento>("TF_Detalhe_Banco_Cheque_Vencimento"),
        sobreFonte<TF_Impressao_Cheque_Modifica_Bremora>("TF_Impressao_Cheque_Modifica_Bremora"),
        sobreFonte<TF_CepCadastroDetalhe>("TF_CepCadastroDetalhe"),
        sobreFonte<TF_Unidade_Medida_Detalhe>("TF_Unidade_Medida_Detalhe"),
        sobreFonte<TF_Entidade2_FornecedorArmazemDetalhe>("TF_Entidade2_FornecedorArmazemDetalhe"),
        sobreFonte<TF_Entidade2_Fornecedor_ContasBancarias>("TF_Entidade2_Fornecedor_ContasBancarias"),
        sobreFonte<TF_Entidade2_Fornecedor_Ocorrencia>("TF_Entidade2_Fornecedor_Ocorrencia"),
        sobreFonte<TF_Entidade2_Funcionario_Referencias>("TF_Entidade2_Funcionario_Referencias"),
        sobrePai<TF_Titulo_Pagar_Detalhe_Modalidade, TF_Titulo_Pagar_Detalhe>("TF_Titulo_Pagar_Detalhe_Modalidade"),
        sobrePai<TF_GerarParcelasContasPagar, TF_Titulo_Pagar_Detalhe>("TF_GerarParcelasContasPagar"),
        sobrePai<TF_Titulo_Pagar_Detalhe_Anexos, TF_Titulo_Pagar_Detalhe>("TF_Titulo_Pagar_Detalhe_Anexos"),
        sobrePai<TF_Titulo_Pagar_Detalhe_Custo, TF_Titulo_Pagar_Detalhe>("TF_Titulo_Pagar_Detalhe_Custo"),
        sobrePai<TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_Titulo_Pagar_Detalhe>("TF_Titulo_Pagar_Detalhe_Ocorrencia"),
        sobrePai<TF_TipoCodBar, TF_Banco_Detalhe>("TF_TipoCodBar"),
        sobrePai<TF_Banco_Detalhe_Extrato_Bancario, TF_Banco_Detalhe>("TF_Banco_Detalhe_Extrato_Bancario"),
        sobrePai<TF_Impressao_Cheque_Adiciona_Bremora, TF_Impressao_Cheque_Bremora>("TF_Impressao_Cheque_Adiciona_Bremora"),
        sobreFonte<TF_Tipo_Tabela_Detalhe>("TF_Tipo_Tabela_Detalhe"),
        sobreFonte<TF_Entidade2_Transportadora_Serie>("TF_Entidade2_Transportadora_Serie"),
        sobreFonte<TF_Entidade2_Transportadora_Seguro>("TF_Entidade2_Transportadora_Seguro"),
        sobreFonte<TF_Entidade2_Transportadora_CND>("TF_Entidade2_Transportadora_CND"),
        sobreFonte<TF_Entidade2ClienteContaCategoria>("TF_Entidade2ClienteContaCategoria"),
        sobreFonte<TF_Entidade2_Cliente_Anexo_Detalhe>("TF_Entidade2_Cliente_Anexo_Detalhe"),
        sobreFonte<TF_Entidade2_Cliente_Local_Entrega>("TF_Entidade2_Cliente_Local_Entrega"),
        sobreFonte<TF_Entidade2_Cliente_Proprietario>("TF_Entidade2_Cliente_Proprietario"),
        sobreFonte<TF_Entidade2_ClienteCateg>("TF_Entidade2_ClienteCateg"),
        sobreFonte<TF_Entidade2_Cliente_CND>("TF_Entidade2_Cliente_CND"),
        sobreFonte<TF_Entidade2_Cliente_Solicitacao_Credito>("TF_Entidade2_Cliente_Solicitacao_Credito"),
        sobreFonte<TF_Entidade2_Cliente_Dependente>("TF_Entidade2_Cliente_Dependente"),
        sobreFonte<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca>("TF_Entidade2_Cliente_Detalhe_Especie_Cobranca"),
        sobreFonte<TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia>("TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"),
        sobreFonte<TF_Entidade2_Cliente_Informacao>("TF_Entidade2_Cliente_Informacao"),
        sobreFonte<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca>("TF_Entidade2_Cliente_Itens_Instrucao_Cobranca"),
        sobreFonte<TF_Acompanhamento_Titulo_Receber>("TF_Acompanhamento_Titulo_Receber"),
        sobreFonte<TF_EntidadePecuaristaDocumentos>("TF_EntidadePecuaristaDocumentos"),
        sobreFonte<TF_PropriedadeRuralDetalheDocumentos>("TF_PropriedadeRuralDetalheDocumentos"),
        sobreFonte<TF_PropriedadeRuralAgricola>("TF_PropriedadeRuralAgricola"),
        sobreFonte<TDialogoListaRepresentante>("TDialogoListaRepresentante"),
        sobreFonte<TF_Entidade2_Representante_Detalhe_Suplente>("TF_Entidade2_Representante_Detalhe_Suplente"),
        sobreFonte<TF_Entidade2_RepresentanteCateg>("TF_Entidade2_RepresentanteCateg"),
        sobreFonte<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>("TF_Entidade2_Representante_Detalhe_Especie_Cobranca"),
        sobreFonte<TF_Entidade2_Representante_Detalhe_Linha>("TF_Entidade2_Representante_Detalhe_Linha"),
        sobreFonte<TF_Entidade2_Representante_Detalhe_Regiao>("TF_Entidade2_Representante_Detalhe_Regiao"),
        sobreFonte<TF_CriterioPagamentoComissao>("TF_CriterioPagamentoComissao"),
        sobrePai<TF_GerarParcelasContasReceber, TF_Titulo_Receber_Novo>("TF_GerarParcelasContasReceber"),
        sobrePai<TF_Instrucao_Titulo_Detalhe, TF_Instrucao_Titulo>("TF_Instrucao_Titulo_Detalhe"),
        sobrePai<TF_Titulo_Receber_Novo_Detalhe, TF_Titulo_Receber_Novo>("TF_Titulo_Receber_Novo_Detalhe"),
        sobrePai<TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Titulo_Receber_Novo>("TF_Titulo_Receber_Novo_Detalhe_Boleto"),
        sobrePai<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Titulo_Receber_Novo>(
            "TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"),
        {"TF_Titulo_Receber_Novo_Detalhe_Instrucao", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *lista = pai<TF_Titulo_Receber_Novo>(pais);
             auto *registro = new TF_Titulo_Receber_Novo_Detalhe(lista, lista);
             return new TF_Titulo_Receber_Novo_Detalhe_Instrucao(registro, registro);
         }},
        sobreFonte<TF_Titulo_Receber_Novo_Observacao_Instrucao>("TF_Titulo_Receber_Novo_Observacao_Instrucao"),
        {"TF_Entidade2_ClienteLinha", [](data::TDataSource *ds, std::vector<TCustomForm *> &) -> TCustomForm * {
             return new TF_Entidade2_ClienteLinha(nullptr, ds, ds);
         }},
        {"TF_Entidade2_Cliente_Anexo", [](data::TDataSource *, std::vector<TCustomForm *> &) -> TCustomForm * {
             return new TF_Entidade2_Cliente_Anexo(nullptr, QVariant(0));
         }},
        {"TF_Config_Boleto", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *banco = pai<TF_Banco_Detalhe>(pais);
             auto *tipo = new TF_TipoCodBar(banco, banco);
             return new TF_Config_Boleto(tipo, tipo);
         }},
        {"TF_Aprovar_Compra_Detalhe_Novo_Item", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             return new TF_Aprovar_Compra_Detalhe_Novo_Item(pai<TF_Aprovar_Compra_Detalhes_Novo>(pais));
         }},
        {"TF_Aprovacao_Consulta", [](data::TDataSource *, std::vector<TCustomForm *> &) -> TCustomForm * {
             return new TF_Aprovacao_Consulta(nullptr, "Consulta", "SELECT 1 AS codigo FROM dual");
         }},
        // as the client record opens its credit documents and its agents
        {"TF_Entidade2_Cliente_Documento_Credito", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *cliente = pai<TF_Entidade2_Cliente>(pais);
             return CreateForm<TF_Entidade2_Cliente_Documento_Credito>(cliente, cliente->dsDocumentacao.get(), QVariant(0));
         }},
        {"TF_Entidade2_Cliente_Agente", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *cliente = pai<TF_Entidade2_Cliente>(pais);
             return CreateForm<TF_Entidade2_Cliente_Agente>(cliente, cliente->dsClienteRepresentante.get(), cliente);
         }},
        // the credit-limit requests' decision, as their list makes it
        {"TF_Solicita_Alteracao_Limite_Credito_Detalhe", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *lista = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
             pais.push_back(lista);
             return lista->Detalhe;
         }},
        // the paid titles' cheque exchange and reversal, as the payment screen's paid tab opens them
        {"TF_Pagamento_Titulo_Novo_Trocar_Cheque", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *tela = CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
             pais.push_back(tela);   // its paid tab built as it is made
             return CreateForm<TF_Pagamento_Titulo_Novo_Trocar_Cheque>(tela, PagosDaTela(tela));
         }},
        {"TF_Pagamento_Titulo_Novo_Estornar", [](data::TDataSource *, std::vector<TCustomForm *> &pais) -> TCustomForm * {
             auto *tela = CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
             pais.push_back(tela);   // its paid tab built as it is made
             return CreateForm<TF_Pagamento_Titulo_Novo_Estornar>(tela, PagosDaTela(tela));
         }},
        // the justification of a cancelled cheque, as the paid tab asks it when
        // a title's cheque payment is cancelled: over a title paid by cheque
        // seeded in the library's transaction, which the declined
        // justification rolls back with the cancellation
        {"TF_Pagamento_Titulo_Novo_Cancelar_Cheque", nullptr, [](std::vector<TCustomForm *> &pais) {
             data::TDatabase *banco = pagamentos::Banco();
             banco->StartTransaction();
             auto desfaz = qScopeGuard([banco] {
                 if (banco->InTransaction()) banco->Rollback();
             });
             const QString semente = QString::fromUtf8(teste::kMundo) + QStringLiteral(R"SQL(
INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) VALUES (1, 'Operador', 'OPERADOR', 1);
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, valor, origem, documento, nominal, situacao) VALUES
  (9101, 1, DATE '2026-12-21', 10, 'CHE', 'D', 800.00, 'P', '000555', 'Transportes Pantanal S.A.', 'L');
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, valor_baixa_titulo) VALUES
  (1003, 7003, 9101, 1, DATE '2026-12-21', 800.00, 800.00, 800.00);
)SQL");
             PGresult *r = PQexec(banco->Handle(), semente.toUtf8().constData());
             const QString erro = PQresultStatus(r) == PGRES_COMMAND_OK ? QString() : QString::fromUtf8(PQerrorMessage(banco->Handle()));
             PQclear(r);
             if (!erro.isEmpty()) throw data::Exception(erro);
             auto *tela = CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
             pais.push_back(tela);
             tela->permite_cancelar = 1;
             TPagamentoPagos *pagos = PagosDaTela(tela);
             pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
             pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
             pagos->b_ExecutaTitClick(pagos->b_ExecutaTit);
             if (!pagos->Q_Cheque.Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", 9101)) throw data::Exception("sem o cheque 000555");
             pagos->Q_ChequeAfterScroll(&pagos->Q_Cheque);
             // "C&ancelar" the title's payment; the justification is declined
             try {
                 pagos->SpeedButton4Click(pagos->SpeedButton4);
             } catch (const data::Exception &e) {
                 if (!QString::fromUtf8(e.what()).startsWith(QStringLiteral("Cancelamento do cheque sem justificativa."))) throw;
             }
         }},
        // the cheque receipts' report of no movement, and the preview of an empty report
        {"TF_Relatorio_Recibo", [](data::TDataSource *, std::vector<TCustomForm *> &) -> TCustomForm * {
             return CreateForm<TF_Relatorio_Recibo>(nullptr, QList<qint64>{}, qint64(0));
         }},
        {"TReportPreview", [](data::TDataSource *, std::vector<TCustomForm *> &) -> TCustomForm * {
             static report::TReport vazio;
             static const bool preparado = (vazio.Prepare(), true);
             (void)preparado;
             return CreateForm<report::TReportPreview>(&vazio, nullptr);
         }},
        // the serial port's settings, as the cheque reader's port opens them
        {"TF_ConfiguraPorta", nullptr, [](std::vector<TCustomForm *> &) {
             serial::TComPort porta(nullptr);
             porta.ShowSetupDialog();
         }},
        {"TF_DialogoFornecedor", [](data::TDataSource *, std::vector<TCustomForm *> &) -> TCustomForm * {
             return new TF_DialogoFornecedor(nullptr, "sp_layout");
         }},
    };
    return l;
}

// Screens shown only by the screen that prepares what they show.
bool soPeloChamador(const TCustomForm *f) {
    static const char *const bases[] = {"TF_DetailGrid2", "TF_DetailGrid5", "TCF_DetailGrid7", "TF_Detail_Grid",
                                        "TDetail_Form", "TF_Pagamento_Titulo_Novo_Baixa"};
    for (const char *base : bases)
        if (f->InheritsFrom(base)) return true;
    return false;
}

void sql(PGconn *c, const char *texto) { PQclear(PQexec(c, texto)); }

// The library after the host's hand-over, on the demo company's session.
class FormLayout : public ::testing::Test {
protected:
    void SetUp() override {
        host = testdb::Connect("operador");
        sql(host, "SELECT vorna.set_nls_parameters()");
        sql(host, "SELECT pkg_vorna.set_empresa(1)");
        sql(host, "INSERT INTO vorna.vorna_session (name, n_value, c_value) VALUES"
                  " ('*BDE*LANGUAGE', 1, '1'), ('*BDE*DEFAULT COMPANY', 2, '1')");
        frame::IniciaBiblioteca();
        DBSync(host);
        // Whatever a form asks while it is being made is answered at once.
        dlg.OnModal = [](TCustomForm *f) { f->SetModalResult(mrCancel); };
    }
    void TearDown() override {
        LibExit();
        PQfinish(host);
    }
    PGconn *host = nullptr;
    ScriptedDialogs dlg;
};

// Every form class made as its callers make it and shown as the user sees it;
// `cada` looks at it before it is freed. What could not be made is a finding.
struct Percurso {
    QStringList achados, semFabrica, naoAbriu;
};
void percorre(Percurso &p, const std::function<void(TCustomForm *, const char *)> &cada) {
    data::TQuery vazia;
    vazia.SQL() << "SELECT 1 AS codigo FROM dual WHERE 1 = 0";
    vazia.Open();
    data::TDataSource fonte;
    fonte.SetDataSet(&vazia);
    // A class with no way of its own to be made is looked at in the screens
    // built on it (a base of several dialogs).
    QStringList semModo, vistaNasDerivadas;
    for (const detail::FormClass &k : FormClasses())
        if (!k.make && std::none_of(fabricas().begin(), fabricas().end(),
                                    [&](const Fabrica &x) { return QLatin1String(x.nome) == QLatin1String(k.name); }))
            semModo << k.name;
    auto vista = qScopeGuard([&] {
        for (const QString &k : semModo)
            if (!vistaNasDerivadas.contains(k)) p.semFabrica << k;
    });
    for (const detail::FormClass &k : FormClasses()) {
        SCOPED_TRACE(k.name);
        const auto fab = std::find_if(fabricas().begin(), fabricas().end(),
                                      [&](const Fabrica &x) { return QLatin1String(x.nome) == QLatin1String(k.name); });
        if (!k.make && fab == fabricas().end()) continue;
        if (!k.make && fab->abre) {
            auto *roteiro = dynamic_cast<ScriptedDialogs *>(&Dialogs());
            const auto antes = roteiro->OnModal;
            bool visto = false;
            roteiro->OnModal = [&](TCustomForm *f) {
                if (!visto && f->InheritsFrom(QLatin1String(k.name))) {
                    visto = true;
                    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
                    FitCaptions(f);
                    cada(f, k.name);
                }
                f->SetModalResult(mrCancel);
            };
            std::vector<TCustomForm *> pais;
            try {
                fab->abre(pais);
            } catch (const std::exception &e) {
                p.achados << QString("%1: não foi aberta (%2)").arg(k.name, e.what());
            }
            roteiro->OnModal = antes;
            if (!visto) p.achados << QString("%1: não foi aberta").arg(k.name);
            for (TCustomForm *x : pais) x->Free();
            continue;
        }
        TCustomForm *f = nullptr;
        std::vector<TCustomForm *> pais;
        try {
            f = k.make ? k.make(nullptr) : fab->cria(&fonte, pais);
        } catch (const std::exception &e) {
            p.achados << QString("%1: não foi criada (%2)").arg(k.name, e.what());
            for (TCustomForm *x : pais) x->Free();
            continue;
        }
        // Shown as the user sees it; a screen that only another one opens,
        // without the show handler that reads what its opener prepares. A
        // handler may need more than this session gives; the controls it
        // leaves are laid out all the same.
        QWidget *w = f->Widget();
        const TNotifyEvent aoMostrar = f->OnShow;
        if (soPeloChamador(f)) f->OnShow = nullptr;
        try {
            f->Show();
        } catch (const std::exception &e) {
            p.naoAbriu << QString("%1 (%2)").arg(k.name, e.what());
            w->show();
            const QSize tamanho = w->size();   // the client area follows the window
            w->resize(tamanho + QSize(1, 1));
            w->resize(tamanho);
            f->AlignControls();
            FitCaptions(f);
        }
        f->OnShow = aoMostrar;
        for (const QString &base : semModo)
            if (base != QLatin1String(k.name) && f->InheritsFrom(base)) vistaNasDerivadas << base;
        // What the toolkit delivers once the window is up (its size, the
        // resize handlers).
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        FitCaptions(f);
        cada(f, k.name);
        w->hide();
        try {
            if (pais.empty()) f->Free();
            for (TCustomForm *x : pais) x->Free();   // with what it owns
        } catch (...) {
        }
    }
}

void controles(TWinControl *pai, std::vector<TWinControl *> &l) {
    for (int i = 0; i < pai->ControlCount(); ++i)
        if (auto *wc = dynamic_cast<TWinControl *>(pai->Controls(i))) {
            l.push_back(wc);
            controles(wc, l);
        }
}

// Brings a tab page to the front, with the pages it lies on.
void mostraPagina(TTabSheet *t) {
    for (TControl *c = t; c; c = c->Parent())
        if (auto *s = dynamic_cast<TTabSheet *>(c); s && s->PageControl()) s->PageControl()->SetActivePage(s);
}

void confereValores(TWinControl *pai, const QString &form, QStringList &achados);

// Each tab page of the form brought to the front as the user brings it up,
// `olha` run on it.
void cadaPagina(TCustomForm *f, const std::function<void()> &olha) {
    std::vector<TWinControl *> todos;
    controles(f, todos);
    for (TWinControl *c : todos)
        if (auto *t = dynamic_cast<TTabSheet *>(c); t && t->TabVisible()) {
            try {
                mostraPagina(t);
            } catch (...) {
            }
            for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
            olha();
        }
}

TEST_F(FormLayout, EveryFormShowsItsCaptionsWholeAndItsControlsApart) {
    const QString shots = qEnvironmentVariable("ERP_LAYOUT_SHOTS");
    if (!shots.isEmpty()) QDir().mkpath(shots);
    Percurso p;
    QStringList &achados = p.achados;
    percorre(p, [&](TCustomForm *f, const char *nomeForm) {
        Achados a{nomeForm, {}};
        confere(f, a);
        confereVisoes(f, a);
        confereRotulosEBotoes(f, a);
        // every tab page as the user brings it up
        // and the amounts a show handler put on it in their format
        QStringList valores;
        confereValores(f, nomeForm, valores);
        cadaPagina(f, [&] {
            FitCaptions(f);
            confere(f, a);
            confereRotulosEBotoes(f, a);
            confereValores(f, nomeForm, valores);
        });
        valores.removeDuplicates();
        a.lista << valores;
        a.lista.removeDuplicates();
        achados << a.lista;
        if (!shots.isEmpty()) f->Widget()->grab().save(QDir(shots).filePath(QString(nomeForm) + ".png"));
    });
    // The library's forms are listed, from every part of it.
    QStringList listados;
    for (const detail::FormClass &k : FormClasses()) listados << k.name;
    for (const char *esperado : {"TF_Titulo_Pagar", "TF_AprovacaoTituloPagar", "TF_Banco", "TF_Entidade2",
                                 "TF_Enviar_Pagamento_Banco", "TF_Unidade_Medida", "TF_Erro"})
        EXPECT_TRUE(listados.contains(esperado)) << esperado;
    EXPECT_TRUE(achados.isEmpty()) << achados.join("\n").toStdString();
    // Every form class is made and looked at: a new one without a way to make it here fails.
    EXPECT_TRUE(p.semFabrica.isEmpty()) << "sem modo de criar: " << p.semFabrica.join(", ").toStdString();
    RecordProperty("sem_fabrica", p.semFabrica.join(", ").toStdString());
    RecordProperty("nao_abriu", p.naoAbriu.join("; ").toStdString());
}

// Leaving any field of any form, on any of its pages: its exit handler runs
// once, never inside itself, and a focus move made by the handler stands
// (a date that fills the next field and jumps there, a code that sends the
// user back). The handlers that moved the focus are listed.
TEST_F(FormLayout, EveryExitHandlerRunsOnceAndAFocusMoveInsideItStands) {
    Percurso p;
    QStringList reentrantes, moveram, semEfeito;
    const TExceptionEvent antes = Application->OnException;
    auto volta = qScopeGuard([&] { Application->OnException = antes; });
    Application->OnException = [](TObject *, const std::exception &) {};
    percorre(p, [&](TCustomForm *f, const char *nomeForm) {
        std::vector<TWinControl *> todos;
        controles(f, todos);
        std::map<TWinControl *, int> dentro, saidas;
        for (TWinControl *c : todos) {
            if (!c->OnExit) continue;
            const TNotifyEvent original = c->OnExit;
            const QString nome = QString("%1.%2").arg(nomeForm, c->Name());
            c->OnExit = [&, c, original, nome](TObject *s) {
                ++saidas[c];
                if (dentro[c]) {
                    reentrantes << nome;
                    throw data::Exception("saída dentro de si mesma");
                }
                ++dentro[c];
                auto fim = qScopeGuard([&] { --dentro[c]; });
                original(s);
            };
        }
        std::vector<TTabSheet *> paginas{nullptr};
        for (TWinControl *c : todos)
            if (auto *t = dynamic_cast<TTabSheet *>(c)) paginas.push_back(t);
        for (TTabSheet *pagina : paginas) {
            try {
                if (pagina) mostraPagina(pagina);
            } catch (...) {
            }
            for (TWinControl *c : todos) {
                if (!saidas.count(c) || !c->CanFocus() || !c->AcceptsFocus()) continue;
                try {
                    c->SetFocus();
                } catch (...) {
                }
                if (f->ActiveControl() != c) continue;
                TWinControl *alvo = f->FindNextControl(c, true, true);
                if (!alvo || alvo == c) continue;
                const int antes = saidas[c];
                try {
                    alvo->SetFocus();
                } catch (...) {
                }
                const QString nome = QString("%1.%2").arg(nomeForm, c->Name());
                if (saidas[c] - antes != 1) semEfeito << QString("%1 (%2 vezes)").arg(nome).arg(saidas[c] - antes);
                if (f->ActiveControl() != alvo && !moveram.contains(nome)) moveram << nome;
            }
        }
        for (TWinControl *c : todos) c->OnExit = nullptr;   // the wrappers end with this form
    });
    EXPECT_TRUE(reentrantes.isEmpty()) << reentrantes.join("\n").toStdString();
    EXPECT_TRUE(semEfeito.isEmpty()) << semEfeito.join("\n").toStdString();
    EXPECT_TRUE(p.achados.isEmpty()) << p.achados.join("\n").toStdString();
    RecordProperty("moveram_o_foco", moveram.join(", ").toStdString());
}

// Over the demo's rows: every number control bound to a column with decimals
// shows the amount in its display format ("1.234,56"), never the column's
// raw text ("1234.56") nor a number cut short ("1234,5").
class FormValores : public FormLayout {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        FormLayout::SetUp();
    }
};

// A number column with decimals holding a value (its server text has them).
bool comDecimais(const data::TField *campo) {
    QByteArrayView cru;
    return campo && !campo->IsNull() && campo->RawText(cru) && cru.contains('.') &&
           (campo->DataType() == data::TFieldType::ftBCD || campo->DataType() == data::TFieldType::ftFloat ||
            campo->DataType() == data::TFieldType::ftCurrency);
}

void confereValores(TWinControl *pai, const QString &form, QStringList &achados) {
    static const QRegularExpression formatado(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2,}$"));
    for (int i = 0; i < pai->ControlCount(); ++i) {
        TControl *c = pai->Controls(i);
        data::TField *campo = nullptr;
        QString texto;
        if (auto *e = dynamic_cast<TDBEdit *>(c)) {
            campo = e->Field();
            texto = e->Text();
        } else if (auto *t = dynamic_cast<TDBText *>(c)) {
            campo = t->Field();
            texto = static_cast<QLabel *>(t->Widget())->text();
        }
        if (comDecimais(campo) && c->Visible() && !formatado.match(texto.trimmed()).hasMatch())
            achados << QString("%1.%2 (%3 = %4): mostra \"%5\"").arg(form, c->Name(), campo->FieldName(), campo->AsString(), texto);
        if (auto *wc = dynamic_cast<TWinControl *>(c)) confereValores(wc, form, achados);
    }
}

// Every page of a form, the amounts looked at on each.
void confereValoresNasPaginas(TCustomForm *f, QStringList &achados) {
    confereValores(f, f->className(), achados);
    cadaPagina(f, [&] { confereValores(f, f->className(), achados); });
}

// The check itself, over a one-row amount (1234,56) shown by a bound label and
// edit: an amount in its format passes; one without a format or with one that
// drops the thousands or a decimal, or the column's raw text, is named on both
// controls.
TEST_F(FormLayout, TheAmountsCheckNamesAnAmountShownWithoutItsFormat) {
    data::TQuery q;
    q.SQL() << "SELECT CAST(1234.56 AS NUMERIC(15, 2)) AS valor FROM dual";
    q.Open();
    data::TDataSource fonte;
    fonte.SetDataSet(&q);
    const struct {
        const char *formato, *cru;   // the field's display format; a text both controls show instead
        bool certo;
    } casos[] = {{"##,###,##0.00", nullptr, true}, {"", nullptr, false},     {"0.00", nullptr, false},
                 {"#,##0.0", nullptr, false},       {"##,###,##0.00", "1234.56", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.formato) + " " + (c.cru ? c.cru : ""));
        q.FieldByName("VALOR").DisplayFormat = c.formato;
        auto *f = CreateForm<TForm>(nullptr);
        auto libera = qScopeGuard([f] { f->Free(); });
        auto *t = Make<TDBText>(f, "Rotulo", f);
        auto *e = Make<TDBEdit>(f, "Edicao", f);
        t->SetDataSource(&fonte);
        t->SetDataField("VALOR");
        e->SetDataSource(&fonte);
        e->SetDataField("VALOR");
        if (c.cru) {
            t->SetCaption(c.cru);
            e->LineEdit()->setText(c.cru);
        }
        QStringList achados;
        confereValores(f, "Teste", achados);
        EXPECT_EQ(achados.size(), c.certo ? 0 : 2) << t->Caption().toStdString() << " / " << e->Text().toStdString();
    }
}

// The incoming invoice editor and its item editor over a demo invoice
// (6802, with its casings' batches): the header's totals, the items' amounts,
// quantities and rates as the clerk reads them.
TEST_F(FormValores, AmountsOfADemoInvoiceAndItsItemShowInTheirFormat) {
    auto *lista = CreateForm<TF_NotasEntrada>(nullptr);
    auto libera = qScopeGuard([&] {
        TF_NotasEntradaDetalhe *nota = lista->F_NotasEntradaDetalhe;
        if (nota->Q_Item_Entrada->Active()) nota->Q_Item_Entrada->CancelUpdates();
        if (lista->Q_Nota_Entrada->Active()) lista->Q_Nota_Entrada->CancelUpdates();
        nota->Free();
        lista->Free();
    });
    TF_NotasEntradaDetalhe *nota = lista->F_NotasEntradaDetalhe;
    TF_NotasEntradaDetalheItem *item = nota->F_NotasEntradaDetalheItem;
    lista->Q_Empresa->Open();
    lista->Q_Empresa->Locate("CODIGO_EMPRESA", 1);
    lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 15));
    lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 15));
    data::TQuery *q = lista->Q_Nota_Entrada;
    q->ParamByName("CODIGO_EMPRESA").SetValue(1);
    q->ParamByName("CHAVE").SetValue(6802);
    q->Open();
    ASSERT_FALSE(q->IsEmpty());
    nota->MainTable = q;
    data::TQuery *i = nota->Q_Item_Entrada;
    i->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(6802);
    i->Open();
    ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_ENTRADA", 6804));
    item->MainTable = i;
    QStringList achados;
    int lidos = 0;
    for (TCustomForm *f : std::initializer_list<TCustomForm *>{nota, item}) {
        SCOPED_TRACE(f->className().toStdString());
        const TNotifyEvent aoMostrar = f->OnShow;
        f->OnShow = nullptr;   // what the opener prepares is in place already
        try {
            f->Show();
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
        }
        f->OnShow = aoMostrar;
        QCoreApplication::processEvents();
        confereValoresNasPaginas(f, achados);
        // the check read amounts: the invoice's and the item's
        std::vector<TWinControl *> todos;
        controles(f, todos);
        for (TWinControl *c : todos)
            if (auto *e = dynamic_cast<TDBEdit *>(c); e && comDecimais(e->Field())) ++lidos;
        f->Widget()->hide();
    }
    EXPECT_GT(lidos, 10);
    EXPECT_TRUE(achados.isEmpty()) << achados.join("\n").toStdString();
}

} // namespace
