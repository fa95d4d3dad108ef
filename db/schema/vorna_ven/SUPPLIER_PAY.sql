-- The receivables-financing service (Supplier Pay): the order's transaction
-- code at the service, and when the service took an invoice's cancellation.
ALTER TABLE vorna_ven.pedido ADD COLUMN IF NOT EXISTS supplier_pay_codigo_transacao varchar(60);
ALTER TABLE vorna_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp(0);
