// What a run over many titles reads alike for each. While a LeiturasDaRodada
// lives, the server's clock (DataServidor: read once, then moved on by the
// time passed, read again after a minute), the session user (UsuarioBanco),
// the configuration's columns (LeConfiguracao) and a slip account's
// certification (BoletoHomologado) are read once, and the run keeps what it
// reads per company or account (LembraNaRodada). Scopes nest: an inner one
// joins the outermost, whose end forgets everything. Nothing the run itself
// writes may be kept.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class LeiturasDaRodada {
public:
    LeiturasDaRodada();
    ~LeiturasDaRodada();
    LeiturasDaRodada(const LeiturasDaRodada &) = delete;
    LeiturasDaRodada &operator=(const LeiturasDaRodada &) = delete;
    static bool Ativa();
};

// Inside a LeiturasDaRodada the value kept under Chave, read by Le the first
// time (a reading that fails keeps nothing); outside one, Le's value each call.
QVariant LembraNaRodada(const QString &Chave, const std::function<QVariant()> &Le);
