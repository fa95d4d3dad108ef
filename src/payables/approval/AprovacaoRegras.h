// Rules of the payables approval desk that depend only on a list row and the
// user's profile: what each control allows, the colours of a cell, which
// users a redirect may go to; and the walk of an action over the selected
// rows, shared by the desk and the host's batch command.
#pragma once

#include "payables/approval/AprovacaoLista.h"
#include "platform/ui/Classes.h"

#include <QDate>

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace data {
class TDataSet;
class TQuery;
} // namespace data

namespace aprovacao {

// Opens `q` on the situation's list: the supplier regions on only for a
// supplier other than 0; the period bounds the approved list (the rejected
// list is read without bounds). A situation of up to `porChaveAte` items is
// read by key, a larger one grouped (see Forma).
void AbreLista(data::TQuery &q, Situacao s, double empresa, double fornecedor, const QDate &inicio,
               const QDate &fim, qint64 porChaveAte = kPorChaveAte);

// The form AbreLista reads the situation's list in, `q`'s database counting
// its items (grouped without a connection).
Forma FormaDaLista(const data::TQuery &q, Situacao s, qint64 porChaveAte = kPorChaveAte);

// The user's row of VORNA_RH.FUNCIONARIO; `existe` false without one.
struct Perfil {
    bool existe = false;
    int pagamento = 0; // APROVACAO_PAGAMENTO
    QString modo;      // APROVACAO_MODO
    bool Aprovador() const { return pagamento == 1 && modo == "A"; }
};
Perfil LePerfil();

// What the rules read of a list row.
struct Linha {
    QString tipo; // "T", "M", "I", "O"
    qint64 chave = 0;
    qint64 empresa = 0;
    QString criacao, usuarioVisto, situacao, redirecionado;
    qint64 notaEntrada = 0;
    int tituloConvertido = 0;
    qint64 ordemEntregue = 0;
};
// The current record of the list.
Linha LeLinha(const data::TDataSet &lista);
// Record `row` (0-based) without moving the list.
Linha LeLinha(const data::TDataSet &lista, int row);

struct Habilitacao {
    bool vistar = false, aprovar = false, naoAprovar = false, naoAprovarMenu = false;
    bool redirecionar = false, nota = false, ordemCompra = false;
    bool comLinhas = false; // "Título Pagar", "Seleciona Todos", "Detalhes"
    bool ocorrencias = false, movimento = false, tituloReceber = false;
    bool mostraRedirecionado = false;
    QString captionDetalhes = QStringLiteral("Detalhes &Título Pagar"), hintDetalhes;
};
// The state of the desk's controls for the focused row (nullptr: the list is
// empty). `habilitaNaoAprovar` is the row company's permission to reject.
Habilitacao Habilita(const Linha *linha, const Perfil &perfil, const QString &usuario,
                     int habilitaNaoAprovar);

// A cell of the list: red text in a closed period, white on navy when
// selected; the value, endorsement and approval columns are tinted.
struct Cor {
    ui::TColor texto = ui::clBlack;
    ui::TColor fundo = ui::clWindow;
};
Cor CorCelula(const QString &situacaoFechamento, bool selecionada, const QString &campo);

// The users a redirect may be sent to, chosen by the user's mode and the
// focused row's situation; empty when none applies.
QString TextoRedirecionamento(const QString &modo, const QString &situacao);
// True when `destino` is one of the users that statement offers.
bool DestinoPermitido(const QString &modo, const QString &situacao, const QString &destino);

enum class Acao { Vistar, Aprovar, NaoAprovar, Redirecionar };

enum class Resultado { Feito, Ignorado, Recusado };
struct Passo {
    Linha linha;
    Resultado resultado = Resultado::Feito;
    QString motivo; // why skipped, or the database's message
};

// The row as the user reads it: its kind and key ("Título 1001").
QString NomeItem(const Linha &l);

// Why the action would not be offered for the row (empty: it would).
QString MotivoIgnorar(Acao acao, const Linha &l, const Perfil &perfil, const QString &usuario,
                      const QString &destino = {});

// The package call for the row's kind, committed on its own.
void ExecutaProcedimento(Acao acao, const QString &tipo, qint64 chave);
// The redirect of one row to `destino`, committed on its own. The item's row
// is locked first and the redirect judged again on the situation it has
// then: one another workstation has just approved or rejected is refused
// with its reason (EDatabaseError) and left as it is.
void Redireciona(const Linha &linha, const Perfil &perfil, const QString &usuario, const QString &destino);

// Walks the rows in order: a row the desk would not enable for the action is
// skipped; the others go to the database, each committed on its own. A row
// the database refuses ends the walk (the rows before it keep their change).
// `aviso` hears of each row as it ends.
std::vector<Passo> Percorre(Acao acao, const std::vector<Linha> &linhas, const Perfil &perfil,
                            const QString &usuario, const QString &destino = {},
                            const std::function<void(const Passo &)> &aviso = {});

} // namespace aprovacao
