/*
 * Turns title rows of a dataset into the service's JSON, driven by mapping tables whose entries
 * pair a dataset column with a JSON member and a kind. MontarBoletos walks the whole dataset and
 * builds one object per title, while MontarImpressao reads only the current row and adds the list
 * of ids. Both hand each entry to EscreveMembro, where the kind, the column's type and the
 * destination decide the form of the value. Remark texts are fetched per title, have their tags
 * filled in, and become numbered message members without accents. The TFMXUtils functions at the
 * end are plain text conversions that keep no state.
 */
#include "slips/registration/U_PlugBoletoJson.h"

#include "platform/data/Data.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// Each entry reads column, member, kind. An empty column name means the dataset has no source for
// that member, so EscreveMembro sends the kind's default. Dates are mapped as tpString here, so
// they go out as the field's own text and not through the date formats of EscreveMembro.
TMapeamento CriaMapeamentoBoleto() {
    TMapeamento m{
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
        {"BAIRRO", "SacadoEnderecoBairro", tpString},
        {"CEP", "SacadoEnderecoCep", tpString},
        {"CIDADE", "SacadoEnderecoCidade", tpString},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
        {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
        {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
        {"UF", "SacadoEnderecoUf", tpString},
        {"NOME_CLIENTE", "SacadoNome", tpString},
        {"SacadoTelefone", "SacadoTelefone", tpString},
        {"SacadoCelular", "SacadoCelular", tpString},
        {"DATA_EMISSAO", "TituloDataEmissao", tpString},
        {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
        {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
        {"VALOR", "TituloValor", tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite", tpString},
        {"TituloDocEspecie", "TituloDocEspecie", tpString},
        {"", "TituloCodDesconto", tpString},
        {"DATA_DESCONTO", "TituloDataDesconto", tpString},
        {"DESCONTO", "TituloValorDescontoTaxa", tpString},
        {"", "TituloCodDesconto2", tpString},
        {"", "TituloDataDesconto2", tpString},
        {"", "TituloValorDescontoTaxa2", tpString},
        {"", "TituloCodigoJuros", tpString},
        {"", "TituloDataJuros", tpString},
        {"", "TituloValorJuros", tpString},
        {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
        {"TituloDataMulta", "TituloDataMulta", tpString},
        {"MULTA", "TituloValorMultaTaxa", tpString},
        {"TituloCodProtesto", "TituloCodProtesto", tpString},
        {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    };
    // These members have no column either; listing them makes each slip object carry them as empty
    // strings instead of leaving them out.
    for (const char *membro :
         {"TituloCodBaixaDevolucao", "TituloPrazoBaixa", "TituloSacadorAvalista", "TituloSacadorAvalistaEndereco",
          "TituloSacadorAvalistaCidade", "TituloSacadorAvalistaCEP", "TituloSacadorAvalistaUF",
          "TituloInscricaoSacadorAvalista", "TituloEmissaoBoleto", "TituloCategoria", "TituloPostagemBoleto",
          "TituloCodEmissaoBloqueto", "TituloOutrosAcrescimos", "TituloInformacoesAdicionais", "TituloInstrucoes",
          "TituloParcela", "TituloVariacaoCarteira", "TituloCodigoReferencia", "TituloTipoCobranca"})
        m.append({QString(), QString::fromLatin1(membro), tpString});
    return m;
}

// Built when the library is loaded, freed when it is unloaded.
const TMapeamento gMapeamentoBoleto = CriaMapeamentoBoleto();
// As tpInteger, the print type is sent as 0 when the column is absent or null.
const TMapeamento gMapeamentoImpressao{{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}};

bool Flutuante(data::TFieldType t) {
    return t == data::TFieldType::ftFloat || t == data::TFieldType::ftCurrency || t == data::TFieldType::ftBCD;
}
bool Inteiro(data::TFieldType t) {
    return t == data::TFieldType::ftInteger || t == data::TFieldType::ftLargeint;
}

// A floating-point column as the service's decimal text; "" when it is not a number.
QString Decimal(const data::TField &f) {
    // A conversion failure is swallowed here so that one unusable value yields an empty text
    // instead of ending the walk over the titles.
    try {
        return TextoDecimalServico(f.AsCurrency());
    } catch (const data::Exception &) {
        return {};
    }
}

// A floating-point column's exact text with a point; "" when it is not a number.
QString Exato(const data::TField &f) {
    // Unlike Decimal, this does not round to two places, so a rate with more decimals keeps them.
    try {
        return f.AsCurrency().ToText();
    } catch (const data::Exception &) {
        return {};
    }
}

// A pure date gets midnight, so 5 March 2024 in a tpDateTime member of a slip becomes
// "05-03-2024T00:00:00.000".
QDateTime DataHora(const data::TField &f) {
    const QVariant v = f.Value();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    return f.AsDateTime();
}

// The two requests differ in form: a slip takes floating-point values as text and has a dot before
// the milliseconds, a print request takes them as JSON numbers and has a colon there.
enum class Destino { Boleto, Impressao };

// Writes the entry's member into o, or nothing (the kinds say when).
void EscreveMembro(QJsonObject &o, data::TDataSet &Titulos, const TDeDadosParaJSON &e, Destino d) {
    const QString &nome = e.NomeColunaAPI();
    data::TField *f = e.NomeColunaDataSet().isEmpty() ? nullptr : Titulos.FindField(e.NomeColunaDataSet());
    // Reached both for entries without a column and for columns this dataset does not have, so a
    // query may omit mapped columns without failing. Each kind then gets its default, except
    // tpMoney, which a print request leaves out.
    if (!f) {
        switch (e.TipoDoCampoJSON()) {
        case tpString: o.insert(nome, QString()); break;
        case tpBoolean: o.insert(nome, false); break;
        case tpDate: case tpDateTime: o.insert(nome, QJsonValue::Null); break;
        case tpMoney:
            if (d == Destino::Boleto) o.insert(nome, 0);
            break;
        default: o.insert(nome, 0); break;
        }
        return;
    }
    const data::TFieldType tipo = f->DataType();
    switch (e.TipoDoCampoJSON()) {
    case tpString: {
        QString t = f->AsString();
        // Only the capital A with acute accent is replaced, and only for slips; other accented
        // letters pass through unchanged.
        if (d == Destino::Boleto) t.replace(QChar(0x00C1), QLatin1Char('A'));
        o.insert(nome, t);
        break;
    }
    // A column that is neither integer nor floating-point writes no member at all. A null
    // floating-point column gives "" in a slip and 0.0 in a print request.
    case tpNumeric:
        if (Inteiro(tipo)) o.insert(nome, f->IsNull() ? 0 : f->AsLargeInt());
        else if (Flutuante(tipo)) {
            const QString t = f->IsNull() ? QString() : Exato(*f);
            if (d == Destino::Boleto) o.insert(nome, t);
            else o.insert(nome, f->IsNull() ? 0.0 : f->AsFloat());
        }
        break;
    case tpInteger: o.insert(nome, f->IsNull() ? 0 : f->AsLargeInt()); break;
    case tpBoolean: o.insert(nome, !f->IsNull() && f->AsBoolean()); break;
    case tpDate:
    case tpDateTime: {
        // A blank date is tested first so that it is sent as JSON null and never reaches the
        // formatting below.
        if (f->AsString().trimmed().isEmpty()) {
            o.insert(nome, QJsonValue::Null);
            break;
        }
        const QDateTime dt = DataHora(*f);
        if (e.TipoDoCampoJSON() == tpDate) o.insert(nome, dt.date().toString(QStringLiteral("dd-MM-yyyy")));
        else
            o.insert(nome, dt.toString(d == Destino::Boleto ? QStringLiteral("dd-MM-yyyy'T'hh:mm:ss.zzz")
                                                            : QStringLiteral("dd-MM-yyyy'T'hh:mm:ss:zzz")));
        break;
    }
    case tpMoney:
        // Money is written only for slips and only from floating-point columns, as text with two
        // decimals; in other cases the member is absent.
        if (d == Destino::Boleto && Flutuante(tipo)) o.insert(nome, Decimal(*f));
        break;
    }
}

// The remark of the current title with its tags completed.
// A remark query's parameters take the current title's columns of the same
// name; the account and the bank come from the title's default account and bank.
void ParametrosObservacao(data::TDataSet &Titulos, data::TDataSet &Observacao) {
    // Only a TQuery has parameters to fill; another kind of dataset is opened as it stands.
    auto *q = dynamic_cast<data::TQuery *>(&Observacao);
    if (!q) return;
    for (int i = 0; i < q->Params().Count(); ++i) {
        data::TParam &p = q->Params()[i];
        QString coluna = p.Name.toUpper();
        if (coluna == QLatin1String("SEQUENCIAL_CONTA_CORRENTE")) coluna = QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT");
        else if (coluna == QLatin1String("BANCO")) coluna = QStringLiteral("CODIGO_BANCO");
        // A parameter with no matching column in the titles keeps the value it already had.
        if (data::TField *f = Titulos.FindField(coluna)) p.SetValue(f->Value());
    }
}

QString ObservacaoCompleta(data::TDataSet &Titulos, data::TDataSet &Observacao) {
    // Closing, setting the parameters and reopening, in that order, makes the query run again with
    // the current title's values. This happens once per title.
    Observacao.Close();
    ParametrosObservacao(Titulos, Observacao);
    Observacao.Open();
    data::TField *obs = Observacao.FindField(QStringLiteral("OBSERVACAO_BOLETO"));
    QString texto = obs ? obs->AsString() : QString();
    if (texto.trimmed().isEmpty()) return texto;
    // Null or absent columns are left out of the map instead of being entered as empty values, and
    // floating-point ones are entered as text taken from their currency value.
    QVariantMap linha;
    for (const char *c : {"DESCONTO_ABATIMENTO", "VALOR_MULTA", "DIAS_PROTESTO"}) {
        data::TField *f = Titulos.FindField(QLatin1String(c));
        if (f && !f->IsNull()) linha.insert(QLatin1String(c), Flutuante(f->DataType()) ? f->AsCurrency().ToText()
                                                                                      : f->AsString());
    }
    TDadosTagTitulo dados;
    if (data::TField *t = Titulos.FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")); t && !t->IsNull())
        dados = DadosTagTitulo(t->AsLargeInt());
    // The same flag is passed to the discount and protest-days steps; its final value is not used
    // here. Each step works on the text the previous one returned.
    bool achou = false;
    texto = AplicarTagNumeroNota(texto, dados);
    texto = AplicarTagNumeroPedido(texto, dados);
    texto = AplicarTagCodigoClienteAgente(texto, dados);
    texto = AplicarTagValorAbatimento(texto, linha, 1, 0, achou);
    texto = AplicarTagValorMulta(texto, linha);
    return AplicarTagDiasProtesto(texto, linha, 1, achou);
}

// The length test comes first, so the loop never reads past the end. The 0x7F test keeps out
// letters that a locale might count as hex digits.
bool HexValido(const QString &s, qsizetype de) {
    if (de + 4 > s.size()) return false;
    for (qsizetype i = de; i < de + 4; ++i)
        if (!isxdigit(static_cast<unsigned char>(s.at(i).toLatin1())) || s.at(i).unicode() > 0x7F) return false;
    return true;
}

} // namespace

// The tables are built during static initialisation, so code that runs in another unit's static
// initialisers must not count on them being filled.
const TMapeamento &MapeamentoBoleto() { return gMapeamentoBoleto; }
const TMapeamento &MapeamentoImpressao() { return gMapeamentoImpressao; }

// The sign is written apart from the digits because whole-number division would lose it: -0.05 is
// -5 cents, and -5 / 100 is 0. With the absolute value it gives "-0.05", and 1234.5 gives 123450
// cents and "1234.50".
QString TextoDecimalServico(const data::Currency &Valor) {
    const qint64 centavos = Valor.Redonda(2).Cents();
    const qint64 abs = centavos < 0 ? -centavos : centavos;
    return QStringLiteral("%1%2.%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(abs / 100)
        .arg(abs % 100, 2, 10, QLatin1Char('0'));
}

QStringList MensagensBoleto(const QString &Observacao) {
    QStringList mensagens;
    if (Observacao.trimmed().isEmpty()) return mensagens;
    for (const QString &linha : LinhasDaObservacao(Observacao)) mensagens << TFMXUtils::RemoveAcento(linha);
    return mensagens;
}

// Starts at the first row wherever the cursor was and leaves it at the end, so a caller that needs
// a certain title must reposition. An empty dataset gives an empty array, and a null Observacao
// gives slips without message members.
QJsonArray MontarBoletos(data::TDataSet &Titulos, const TMapeamento &Mapeamento, data::TDataSet *Observacao) {
    QJsonArray boletos;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        QJsonObject o;
        for (const TDeDadosParaJSON &e : Mapeamento) EscreveMembro(o, Titulos, e, Destino::Boleto);
        if (Observacao) {
            const QStringList mensagens = MensagensBoleto(ObservacaoCompleta(Titulos, *Observacao));
            // The number follows the line's position, and empty lines are skipped without
            // renumbering: lines "A", "" and "B" give TituloMensagem01 and TituloMensagem03.
            for (int k = 0; k < mensagens.size(); ++k)
                if (!mensagens.at(k).isEmpty())
                    o.insert(QStringLiteral("TituloMensagem%1").arg(k + 1, 2, 10, QLatin1Char('0')), mensagens.at(k));
        }
        boletos.append(o);
    }
    return boletos;
}

QString MontarJsonBoleto(data::TDataSet *Titulos, const TMapeamento &Mapeamento, data::TDataSet *Observacao) {
    // No dataset gives an empty text, which differs from the "[]" of a dataset without rows.
    if (!Titulos) return {};
    return QString::fromUtf8(QJsonDocument(MontarBoletos(*Titulos, Mapeamento, Observacao)).toJson(QJsonDocument::Compact));
}

// Reads the mapped columns from the current row and does not move the cursor, so the caller must
// already stand on a title.
QJsonObject MontarImpressao(data::TDataSet &Titulos, const TMapeamento &Mapeamento, const QStringList &Ids) {
    QJsonObject o;
    for (const TDeDadosParaJSON &e : Mapeamento) EscreveMembro(o, Titulos, e, Destino::Impressao);
    // Inserted last, so the id list would replace a mapped member of the same name.
    o.insert(QStringLiteral("Boletos"), QJsonArray::fromStringList(Ids));
    return o;
}

QString MontarJsonImpressao(data::TDataSet &Titulos, const TMapeamento &Mapeamento, const QStringList &Ids) {
    return QString::fromUtf8(QJsonDocument(MontarImpressao(Titulos, Mapeamento, Ids)).toJson(QJsonDocument::Compact));
}

// Two digits are a minimum, not a fixed width: "A" gives "41" but the euro sign gives "20AC". The
// result therefore cannot be split back into characters by a fixed step.
QString TFMXUtils::StringToHex(const QString &S) {
    QString r;
    for (QChar c : S) r += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return r;
}

// Takes exactly four hex digits and returns one UTF-16 unit, so "0041" gives "A"; other input
// gives an empty string.
QString TFMXUtils::HexToString(const QString &S) {
    if (S.size() != 4 || !HexValido(S, 0)) return {};
    return QString(QChar(char16_t(S.toUShort(nullptr, 16))));
}

QString TFMXUtils::ReplaceHexToString(const QString &S) {
    QString r;
    r.reserve(S.size());
    for (qsizetype i = 0; i < S.size(); ++i) {
        if (S.at(i) == QLatin1Char('\\') && i + 1 < S.size() && S.at(i + 1) == QLatin1Char('u') && HexValido(S, i + 2)) {
            r += HexToString(S.mid(i + 2, 4));
            // Five here plus the loop's own step skip the six characters of the escape.
            i += 5;
        } else {
            r += S.at(i);
        }
    }
    return r;
}

// Despite the name, commas stay; every double quote is removed, inner ones included.
QString TFMXUtils::ReplaceCommaText(const QString &S) {
    QString r = S;
    return r.remove(QLatin1Char('"'));
}

// Gives one character for each UTF-16 unit, so the length never changes. ASCII is copied; other
// characters are decomposed and stripped of their marks, so "ção" becomes "cao".
QString TFMXUtils::RemoveAcento(const QString &S) {
    QString r;
    r.reserve(S.size());
    for (QChar c : S) {
        if (c.unicode() < 0x80) {
            r += c;
            continue;
        }
        QString base;
        for (QChar d : QString(c).normalized(QString::NormalizationForm_KD))
            if (d.category() != QChar::Mark_NonSpacing) base += d;
        bool ascii = !base.isEmpty();
        for (QChar d : base) ascii = ascii && d.unicode() < 0x80;
        r += ascii && base.size() == 1 ? base : QStringLiteral("?");
    }
    return r;
}
