// The certification key of a slip: the slip configuration of an account and
// collection kind, 58 values joined by "|" and stored enciphered. While the
// account is in certification the key is rewritten at every slip (with a
// history row and a warning); once certified every slip is compared with it
// and each changed value recorded as a divergence of that check. The key is
// kept enciphered to detect changes, not to protect anything.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// The plain key (layout version 1) of a title-list row, the financial
// settings' IMPRIME_COMPROVANTE_ENTREGA, the sales settings'
// DESCONTO_ABATIMENTO_BOLETO, the remark, the branch outpost and the
// "|"-joined branch data.
QString MontarChaveHomologacaoBoleto(const QVariantMap &Boleto, const QVariant &ImprimeComprovanteEntrega,
                                     const QVariant &DescontoAbatimentoBoleto, const QString &Observacao,
                                     const QString &PostoAgencia, const QString &DadosAgencia);

// The check of one slip (its account: the correspondent's when there is one);
// nothing for an account and kind without a certification row.
void ValidarHomologacaoBoleto(const QVariantMap &Boleto, const QVariant &ImprimeComprovanteEntrega,
                              const QVariant &DescontoAbatimentoBoleto, const QString &Observacao,
                              const QString &PostoAgencia, const QString &DadosAgencia);
// True when the latest check of this account, kind and title in this session
// recorded a divergence.
bool ExisteDivergenciaHomologacaoBoleto(qint64 SequencialContaCorrente, qint64 IdEspecieCobranca,
                                        qint64 SequencialTituloReceber);

// The divergence report of the receivable titles, shown when a slip is
// refused; until it lands a stand-in that records nothing.
using TRelatorioDivergencia = std::function<void(qint64 Conta, qint64 Especie, qint64 Titulo)>;
TRelatorioDivergencia DefineRelatorioDivergencia(TRelatorioDivergencia Relatorio);
void MostraRelatorioDivergencia(qint64 Conta, qint64 Especie, qint64 Titulo);
