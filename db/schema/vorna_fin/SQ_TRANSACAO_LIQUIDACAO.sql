-- Keys of the receivable side of an offset (encontro de contas): the
-- liquidation transaction, its lines, the receipt bills, their links and the
-- link to the payment transaction.
CREATE SEQUENCE vorna_fin.sq_transacao_liquidacao START 1000;
CREATE SEQUENCE vorna_fin.sq_transacao_titulo_receber START 1000;
CREATE SEQUENCE vorna_fin.sq_recebimento_fatura START 1000;
CREATE SEQUENCE vorna_fin.sq_transacao_baixas_efetuadas START 1000;
CREATE SEQUENCE vorna_fin.sq_transacao_receber_pagar START 1000;
