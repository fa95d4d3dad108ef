// "erp-host aprovacao vistar|aprovar|nao-aprovar|redirecionar --situacao
// pendentes|vistados|aprovados|nao-aprovados [--empresa N] [--fornecedor N]
// (--chave T:N,... | --todos) [--para USERNAME]": the approval desk's walk on
// its own list, for the user of the host's session. The password is read from
// the terminal without echo (from standard input when that is no terminal)
// and checked as the password re-entry dialog does. One line per row; the
// exit status is 1 when a row was refused.
#include "erp-host/HostCommands.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "payables/approval/AprovacaoLista.h"
#include "payables/approval/AprovacaoRegras.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QSet>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace host {
namespace {

using namespace aprovacao;

QString LeSenha() {
    const bool terminal = isatty(STDIN_FILENO);
    termios antes{};
    if (terminal) {
        std::fputs("Senha: ", stderr);
        tcgetattr(STDIN_FILENO, &antes);
        termios sem = antes;
        sem.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &sem);
    }
    std::string linha;
    std::getline(std::cin, linha);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &antes);
        std::fputs("\n", stderr);
    }
    return QString::fromStdString(linha);
}

QString Valor(const QStringList &args, const QString &nome) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

int Aprovacao(HostContext &, const QStringList &args) {
    const QStringList acoes{"vistar", "aprovar", "nao-aprovar", "redirecionar"};
    const QStringList situacoes{"pendentes", "vistados", "aprovados", "nao-aprovados"};
    const int a = args.isEmpty() ? -1 : acoes.indexOf(args[0]);
    const int s = situacoes.indexOf(Valor(args, "--situacao"));
    const bool todos = args.contains("--todos");
    const QString chaves = Valor(args, "--chave"), destino = Valor(args, "--para");
    if (a < 0 || s < 0 || (todos == !chaves.isEmpty()) || (a == 3 && destino.isEmpty())) {
        Say("uso: aprovacao vistar|aprovar|nao-aprovar|redirecionar --situacao pendentes|vistados|aprovados|"
            "nao-aprovados [--empresa N] [--fornecedor N] (--chave T:N,... | --todos) [--para USUARIO]");
        return 2;
    }
    const Acao acao = Acao(a);
    const Situacao situacao = Situacao(s);
    bool ok = true;
    const double empresa = Valor(args, "--empresa").isEmpty() ? 0 : Valor(args, "--empresa").toDouble(&ok);
    bool okF = true;
    const double fornecedor =
        Valor(args, "--fornecedor").isEmpty() ? 0 : Valor(args, "--fornecedor").toDouble(&okF);
    if (!ok || !okF) {
        Say("Empresa ou fornecedor inválido.");
        return 2;
    }
    QSet<QString> pedidas;
    for (const QString &c : chaves.split(',', Qt::SkipEmptyParts))
        pedidas.insert(c.trimmed().toUpper());

    // The password of the session's user, checked on a second connection.
    const QString usuario = UsuarioBanco();
    {
        auto confirmacao = std::make_unique<TF_Login_Confirmacao>(nullptr);
        if (!confirmacao->ConfereSenha(usuario, LeSenha())) {
            Say("Senha e usuário não combinam !");
            return 1;
        }
    }

    // The desk's own list.
    auto q = std::make_unique<data::TQuery>();
    const QDate hoje = DataServidor().date(); // the server's date, as the desk's period
    AbreLista(*q, situacao, empresa, fornecedor, hoje, hoje);
    std::vector<Linha> linhas;
    QSet<QString> achadas;
    for (int i = 0; i < q->RecordCount(); ++i) {
        const Linha l = LeLinha(*q, i);
        const QString k = l.tipo + ":" + QString::number(l.chave);
        if (todos || pedidas.contains(k)) {
            linhas.push_back(l);
            achadas.insert(k);
        }
    }
    for (const QString &k : pedidas)
        if (!achadas.contains(k)) Say(k + " ignorado: não está na lista");

    const auto nome = [](const Linha &l) { return l.tipo + ":" + QString::number(l.chave); };
    const auto passos = Percorre(acao, linhas, LePerfil(), usuario, destino, [&](const Passo &p) {
        switch (p.resultado) {
        case Resultado::Feito:
            Say(nome(p.linha) + " feito");
            break;
        case Resultado::Ignorado:
            Say(nome(p.linha) + " ignorado: " + p.motivo);
            break;
        case Resultado::Recusado:
            Say(nome(p.linha) + " recusado: " + p.motivo);
            break;
        }
    });
    for (size_t i = passos.size(); i < linhas.size(); ++i)
        Say(nome(linhas[i]) + " não processado");
    return !passos.empty() && passos.back().resultado == Resultado::Recusado ? 1 : 0;
}

const bool registrado_ = RegisterCommand(
    "aprovacao",
    "vistar|aprovar|nao-aprovar|redirecionar --situacao S [--empresa N] [--fornecedor N] "
    "(--chave T:N,... | --todos) [--para USUARIO]: a ação da aprovação financeira nas linhas da lista",
    Aprovacao);

} // namespace
} // namespace host
