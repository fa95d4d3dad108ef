// The checks a payment modality line passes before it is posted, and the PIX
// key rules of its edits: pure functions over the line's fields, so the
// detail's query and the modality screen share them.
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace modalidade {

enum class TipoAviso { Atencao, Erro, Informacao };

// A refused line: the message, its dialog kind and the control to focus
// ("DBEdit1" the value, "DBComboBox1" the form of launch; empty for none).
struct Recusa {
    QString mensagem;
    TipoAviso tipo = TipoAviso::Atencao;
    QString foco;
    QString titulo;   // the box's caption when it is not the screen's
};

// What a line's checks read besides the line.
struct ContextoLinha {
    bool validarDocumento = false;       // setting validar_cnpj_cpf = 1
    QString leiautePagfor;               // of the modality screen
    bool insercao = false;
    data::Currency valorTitulo, valorAberto, valorAtualizado, valorLiquido;
    // VALOR_TOTAL - VALOR_MODALIDADE_BAIXADA of the stored lines
    data::Currency totalLancado;
    data::Currency valorAntigo;          // the line's VALOR before this edit
};

// The checks of a line in their order; the fields they rewrite land in
// `valores` (a null QVariant clears). The first failure ends the checks.
struct Conferencia {
    std::optional<Recusa> recusa;
    QVariantMap valores;
};
// Step 1: the payee document and PIX checks of the paying bank.
Conferencia ConfereBancoModalidade(const QVariantMap &linha, const ContextoLinha &ctx);
// Steps 3 on: the total against the title, the slip value, the Bradesco
// account digits, the paying bank, same-bank rules and the slip fields the
// paying bank requires or drops.
Conferencia ConfereRestoDaLinha(const QVariantMap &linha, const ContextoLinha &ctx);

// The payee's document as the check digits take it; `validar` off: always.
std::optional<Recusa> ValidaDocumentoFavorecido(const QVariantMap &linha, bool validar);

// Bradesco's check digit of an agency or account (modulus 11, weights 2 to
// 7 from the right): remainder 0 gives "0", remainder 1 gives "P".
QString DigitoBradesco(const QString &numero);

// ---------------------------------------------------------------- PIX keys

// Maximum length of a key edit by kind ("01".."05", empty: none chosen).
int TamanhoMaximoChave(const QString &tipoChave);
// Whether a typed character is kept in a key of this kind; a phone key whose
// text is one digit gets "+55" before it (`texto` is rewritten).
bool FiltraTeclaChave(const QString &tipoChave, QString &texto, QChar tecla);
// The exit check of a key: empty when it passes, else the message.
QString ConfereChavePix(const QString &tipoChave, const QString &chave);
// The key as it is stored: e-mail and random keys in lower case, a phone as
// "+55" and its digits, a CPF/CNPJ as its digits; other kinds trimmed.
QString NormalizaChavePix(const QString &tipoChave, const QString &chave);
// The save checks of the Banrisul tab (clearing "009" is PIX).
std::optional<Recusa> ConfereBanrisulPix(const QVariantMap &linha);

} // namespace modalidade
