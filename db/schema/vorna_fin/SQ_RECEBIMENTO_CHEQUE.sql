-- Keys of received cheques, of the cheque receipts of titles and of their
-- links to the cheques.
CREATE SEQUENCE IF NOT EXISTS vorna_fin.sq_cheque_pre START 1000;
CREATE SEQUENCE vorna_fin.sq_recebimento_titulo_cheque START 1000;
CREATE SEQUENCE vorna_fin.sq_link_recebimento_cheque START 1000;
-- Keys of conversions of receivable titles and of their items.
CREATE SEQUENCE vorna_fin.sq_conversao_titulo_receber START 1000;
CREATE SEQUENCE vorna_fin.sq_item_conversao_receber START 1000;
