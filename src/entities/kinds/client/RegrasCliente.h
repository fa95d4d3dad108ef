// The client record's rules that depend on no screen: the document's name
// and mask, a new client's values, what the settings and rights open or
// lock, the owners' document and share, the coordinates and their map
// address, and the messages of the client row's named constraints.
#pragma once

#include "platform/data/Currency.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace cliente {

// The country and document settings the labels and masks follow.
struct AjustesDocumento {
    int pais = 55;
    QString nomenclaturaJuridica,
        nomenclaturaFisica;                 // NOMENCLATURA_REGISTRO_EXTERIOR, EXTERIOR_NOMENCLATURA_FISICA
    QString mascaraJuridica, mascaraFisica; // EXTERIOR_MASCARA_PESSOA_JURID / _FISICA
    QString mascaraCNPJ, mascaraCPF;        // mascara_cnpj, mascara_cpf
};

// Where the document is named: the screen after its query opens, the
// screen when shown, or the delivery place's dialog.
enum class Onde { Abertura, Exibicao, LocalEntrega };

struct Documento {
    QString rotulo;
    bool trocaMascara = false; // false: the field keeps the mask it has
    QString mascara;
};

// The document's label and mask for the person kind ('J', 'F', 'E').
Documento DocumentoPorTipo(const QString &tipoPessoa, const AjustesDocumento &a, Onde onde);

// A new client's values (column, value), the entity's copies apart.
// `moraParametro` is the company's late-payment percentage (null: none).
std::vector<std::pair<QString, QVariant>> ValoresIniciais(bool metodoC, const QVariant &moraParametro);

// The settings and rights that shape the screen.
struct Ajustes {
    QString tipoPessoa;                  // of the entity
    bool entidadeAtiva = true;           // ATIVA
    bool novo = false;                   // the client row is being inserted
    bool controlaDependente = false;     // CONTROLA_DEPENDENTE = '1'
    bool clienteFornecedor = false;      // CLIENTE_FORNECEDOR = '1'
    bool aprovacaoLimite = false;        // APROVACAO_LIMITE_CREDITO = 1
    bool agricola = false;               // company's line of business AGRI
    bool pdv = false;                    // VORNA_PDV.PARAMETRO_EMPRESA has rows
    bool controleAnaliseCredito = false; // ATIVAR_CONTROLE_ANALI_CREDITO = 1
    bool solicitarCredito = false;       // the user's SOLICITAR_CREDITO = 1
    bool temCredito = false;             // INFO_SITUACAO, LIMITE_CREDITO or the shown limit filled
    bool alterarRegiao = false;          // the user's ALTERAR_REGIAO_VENDA = 1
    bool alteraCNPJMatriz = false;       // the user's ALTERA_CNPJ_MATRIZ = 1 for clients
    bool analiseTerceiros = false;       // ANALISE_CREDITO_TERCEIROS not 0
    bool atualizaConsumidorFinal = true; // ATUALIZA_CONSUMIDOR_FINAL not 0
    int servicoCEP = 0;                  // UTILIZA_WEBSERVICE_CEP
};

struct Aparencia {
    bool editavel = true; // the whole screen: false locks every control but "&Sair"
    bool abaDependentes = false, abaInformacoes = false, abaCredito = false, abaPropriedades = false,
         abaECF = false;
    bool painelCredito = false;
    int topoPainelContato = 216;
    bool solicitarCredito = false;
    bool limiteDigitavel = false; // the shown limit, typed only for a new client
    bool regiao = false;          // region edit and lookup
    bool cnpjMatriz = false;
    bool formaAnalise = false;
    bool consumidorFinal = false;
    bool inscricaoMunicipal = false;
    bool enderecoCobrancaLivre = true; // billing street and district typed by hand
};

Aparencia AparenciaTela(const Ajustes &a);

// The shown credit limit was changed: the two values compared as amounts
// ("1500" and "1500.00" are one limit); an empty one differs from any amount.
bool LimiteAlterado(const QString &antes, const QString &agora);

// The owner's CPF/CNPJ as typed (no punctuation): empty when it passes,
// else "CPF inválido !" or "CNPJ inválido !".
QString ConfereDocumentoProprietario(const QString &documento);
// The owners' shares with the one being saved: -1 under 100 %, 0 exactly,
// 1 over.
int ComparaParticipacao(data::Currency soma);

// A key typed into a coordinate edit holding `texto` passes.
bool AceitaTeclaCoordenada(const QString &texto, QChar tecla);
// The map address of a coordinate pair: numbers only, latitude within
// [-90, 90] and longitude within [-180, 180]; nothing otherwise.
std::optional<QUrl> UrlMapa(const QString &latitude, const QString &longitude);

// A refused write of the client row: the text and the tab it points at.
enum class AbaErro { Nenhuma, DadosPessoais, Preferencias };
struct ErroGravacao {
    QString texto;
    AbaErro aba = AbaErro::Nenhuma;
    bool restricao = false; // one of the row's named constraints
};
ErroGravacao ErroDeGravacao(const QString &mensagemServidor);

// ---- fixed due days
// The week-day boxes "Dom" .. "Sab" (0 = Sunday) as stored: the ticked
// positions ascending, comma separated, no blanks ("1,3,5"; empty: none).
QString DiasSemanaTexto(const std::array<bool, 7> &marcados);
// The boxes a stored text ticks; a part that is not a week day is ignored.
std::array<bool, 7> DiasSemanaMarcados(const QString &texto);
// The days edit takes the digits, the comma, Backspace and Enter only.
bool AceitaTeclaDias(QChar tecla);
// Days of the month as stored: days 1 to 31 separated by commas, no blanks
// and no empty part ("5,15,25").
bool DiasMesValidos(const QString &texto);
// Which fixed-days controls are enabled, by the check box and the radio
// group's choice ('M' month days, 'S' week days, empty none chosen).
struct ControlesDiasFixos {
    bool grupo = false, diasMes = false, diasSemana = false;
};
ControlesDiasFixos ControlesDias(bool utiliza, const QString &tipo);
// The fixed-days columns at the client's save: the refusal (empty: passes)
// (a warning pointing at the days when they are out of range) and the
// columns that are emptied.
struct GravacaoDiasFixos {
    QString recusa;
    bool foraDoIntervalo = false;
    std::vector<const char *> limpa;
};
GravacaoDiasFixos ConfereDiasFixos(bool utiliza, const QString &tipo, const QString &diasMes,
                                   const QString &diasSemana);

} // namespace cliente
